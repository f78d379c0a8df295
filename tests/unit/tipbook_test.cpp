// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "settings/storedinteger.h"
#include "tips/tipbook.h"

#include <gtest/gtest.h>

using namespace telvora::tips;

namespace {

// Feeds bytes to a TipBook and reads the tips back, and checks the helpers around it: the tip
// count, the UTF-8 check, the text for a missing file, the startup switch and the buffer a file is
// read into. A book starts before its first tip, so advance has to come before current; after the
// last tip advance goes back to the first. Appending adds tips at the end and leaves the position
// alone.
struct SplitCase {
    const char *name;
    std::string bytes;
    std::vector<std::string> tips;
    friend void PrintTo(const SplitCase &c, std::ostream *os) { *os << c.name; }
};

class SplitTips : public testing::TestWithParam<SplitCase> {};

// The tips in the order the window shows them.
std::vector<std::string> tipsOf(const std::string &bytes)
{
    TipBook book;
    book.append(bytes);
    std::vector<std::string> tips;
    for (std::size_t i = 0; i < book.count(); ++i) {
        book.advance();
        // Copied into a string of its own, since the book is destroyed when this function returns.
        tips.emplace_back(*book.current());
    }
    return tips;
}

// A line end closes a tip and does not open another, so "A\r\nB\r\nC\r\n" has three tips, not
// four. In "\r\r\n" the first CR closes one empty tip and the CRLF a second. countTips works on
// the bare bytes and has to agree with the book.
TEST_P(SplitTips, ends_lines_at_cr_and_crlf_only)
{
    EXPECT_EQ(tipsOf(GetParam().bytes), GetParam().tips);
    EXPECT_EQ(countTips(GetParam().bytes), GetParam().tips.size());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, SplitTips, testing::Values(
    SplitCase{"crlf", "A\r\nB\r\nC\r\n", {"A", "B", "C"}},
    SplitCase{"cr", "A\rB\rC", {"A", "B", "C"}},
    SplitCase{"lf_alone_is_part_of_the_tip", "A\nB\nC\n", {"A\nB\nC\n"}},
    SplitCase{"mixed", "A\r\nB\rC\nD\r\n\r\nE", {"A", "B", "C\nD", "", "E"}},
    SplitCase{"empty_line_is_a_tip", "A\r\n\r\nC", {"A", "", "C"}},
    SplitCase{"no_final_line_end", "A\r\nB", {"A", "B"}},
    SplitCase{"empty_file", "", {}},
    SplitCase{"only_a_line_end", "\r\n", {""}},
    SplitCase{"lf_after_crlf_starts_the_next_tip", "A\r\n\nB", {"A", "\nB"}},
    SplitCase{"byte_order_mark_stays", "\xEF\xBB\xBFTip\r\n", {"\xEF\xBB\xBFTip"}},
    SplitCase{"invalid_utf8_kept_as_bytes", "\xFF\xFE\x80\r\n", {"\xFF\xFE\x80"}},
    SplitCase{"nul_bytes", std::string("a\0b\r\nc", 6), {std::string("a\0b", 3), "c"}},
    SplitCase{"cr_cr_lf", "\r\r\n", {"", ""}},
    SplitCase{"line_ends_across_eight_byte_words", "0123456\r89abcde\r\r\rx", {"0123456", "89abcde", "", "", "x"}}),
    [](const auto &info) { return std::string(info.param.name); });
// clang-format on

TEST(CountTips, counts_line_ends_wherever_they_stand_in_long_files)
{
    // Past 63 blocks of 64 bytes the count is gathered and starts again.
    for (std::size_t size : {63u, 64u, 65u, 200u, 1000u, 4031u, 4032u, 4033u, 4096u, 8064u, 8129u, 70000u}) {
        // These spacings put the CRs at many places within and across blocks; a spacing of 1 makes
        // every byte a line end, the fullest count a block can give.
        for (std::size_t every : {1u, 2u, 7u, 16u, 63u, 64u}) {
            std::string bytes(size, 'x');
            std::size_t crs = 0;
            for (std::size_t i = 0; i < size; i += every, ++crs)
                bytes[i] = '\r';
            const bool endsWithCr = bytes.back() == '\r';
            // Bytes after the last CR make one more tip. With size 64 and spacing 64 the one CR is
            // at 0 and 63 bytes follow, so 2 tips; with size 65 the second CR is the last byte,
            // and the count is again 2.
            EXPECT_EQ(countTips(bytes), crs + (endsWithCr ? 0 : 1)) << size << " every " << every;
        }
    }
}

TEST(Utf8Check, accepts_utf8_and_nothing_else)
{
    // The byte order mark and "BOM" are two literals because a hex escape takes in every hex digit
    // after it, and B is one.
    const struct {
        std::string bytes;
        bool valid;
    } cases[] = {
        {"", true},
        {"plain ASCII, longer than eight bytes", true},
        {"Caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x98\x80", true},
        {"\xEF\xBB\xBF"
         "BOM",
         true},
        {"Caf\xE9", false},              // code page 1252
        {"\xC0\xAF", false},             // overlong "/"
        {"\xE0\x80\xAF", false},         // overlong, three bytes
        {"\xED\xA0\x80", false},         // a surrogate
        {"\xF4\x90\x80\x80", false},     // above U+10FFFF
        {"12345678\xC3", false},         // cut short at the end
        {"\x80", false},                 // a continuation byte alone
        {"\xF8\x88\x80\x80\x80", false}, // five bytes
    };
    for (const auto &c : cases)
        EXPECT_EQ(isValidUtf8(c.bytes), c.valid) << testing::PrintToString(c.bytes);
}

TEST(TipBook, steps_through_the_tips_and_wraps_around)
{
    // Five steps over three tips: the fourth wraps to A and the fifth gives B.
    TipBook book;
    book.append("A\r\nB\r\nC");
    std::string shown;
    for (int i = 0; i < 5; ++i) {
        book.advance();
        shown += std::string(*book.current());
    }
    EXPECT_EQ(shown, "ABCAB");
}

TEST(TipBook, decides_each_tips_encoding_on_its_own_bytes)
{
    // A long valid file with one stray byte near its end.
    std::string bytes;
    for (int i = 0; i < 10000; ++i)
        bytes += "caf\xC3\xA9\r\n";
    // The stray byte makes this one tip 'w'. The last tip is valid again and has no line end, so
    // the expected string closes with "wu"; a decision made once for the whole file would give one
    // letter throughout.
    bytes += "caf\xE9\r\nlast \xC3\xA9";
    TipBook book;
    book.append(bytes);
    std::string encodings;
    for (int i = 0; i < 10002; ++i) {
        book.advance();
        encodings += book.currentEncoding() == TipEncoding::Utf8 ? 'u' : 'w';
    }
    EXPECT_EQ(encodings, std::string(10000, 'u') + "wu");
}

TEST(TipBook, an_empty_list_stays_at_one_and_shows_nothing)
{
    TipBook book;
    // Zero means that no tip has been reached yet. The first advance makes it 1 even with no tips,
    // and the second must leave it there.
    EXPECT_EQ(book.tipNumber(), 0);
    EXPECT_FALSE(book.current());
    book.append("");
    book.advance();
    book.advance();
    EXPECT_EQ(book.tipNumber(), 1);
    EXPECT_FALSE(book.current());
}

TEST(TipBook, a_second_load_adds_the_lines_again)
{
    TipBook book;
    book.append("A\rB");
    book.advance();
    // The book is at tip 1 of 2 when the same lines come again. The list becomes A, B, A, B and
    // the position is kept, so the next advance gives tip 2, not tip 1.
    book.append("A\rB");
    book.advance();
    EXPECT_EQ(book.count(), 4u);
    EXPECT_EQ(book.tipNumber(), 2);
    EXPECT_EQ(*book.current(), "B");
    std::string shown;
    for (int i = 0; i < 4; ++i) {
        book.advance();
        shown += std::to_string(book.tipNumber()) + std::string(*book.current());
    }
    EXPECT_EQ(shown, "3A4B1A2B");
}

TEST(TipBook, a_very_long_line_is_one_tip)
{
    TipBook book;
    // 10 << 20 is 10,485,760 bytes, all before the first line end.
    book.append(std::string(10 << 20, 'x') + "\r\ny");
    EXPECT_EQ(book.count(), 2u);
    book.advance();
    EXPECT_EQ(book.current()->size(), std::size_t(10 << 20));
    book.advance();
    EXPECT_EQ(*book.current(), "y");
}

TEST(MissingFileText, reads_as_question_blank_line_and_instruction)
{
    // The blanks before the first line end and at the very end are part of the text.
    EXPECT_EQ(missingFileText(), "That the TIPOFDAY.TXT file was not found? \r\n\r\nCreate a text file named "
                                 "TIPOFDAY.TXT using NotePad with 1 tip per line. Then place it in the same "
                                 "directory as the application. ");
}

// The tips' setting is a switch that is on unless it reads as off.
TEST(StartupSetting, only_a_stored_zero_turns_the_tips_off)
{
    // Text that gives no switch value falls back to on, so "abc" and an empty setting leave the
    // tips showing.
    const auto turnedOn = [](const char *text) { return telvora::settings::switchFromText(text).value_or(true); };
    EXPECT_FALSE(turnedOn("0"));
    EXPECT_FALSE(turnedOn(" 0 "));
    for (const char *on : {"1", "2", "-1", "abc", "1.5", "99999999999", "", "0x0"})
        EXPECT_TRUE(turnedOn(on)) << on;
}

} // namespace

namespace {

// The buffer a tip file is read into: a large one starts on a huge page's
// boundary, and growing it keeps what it holds.
TEST(TipBytes, holds_its_bytes_as_it_grows)
{
    TipBytes small("A\r\nB");
    EXPECT_EQ(small.view(), "A\r\nB");
    // Growing to 4 MiB must carry over the four bytes held so far. It is asserted because the
    // checks below need the larger buffer.
    ASSERT_TRUE(small.grow(std::size_t(4) << 20));
    EXPECT_EQ(small.view(), "A\r\nB");
    EXPECT_GE(small.capacity(), std::size_t(4) << 20);
    // The address must be a multiple of 2 MiB.
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(small.data()) % (std::size_t(2) << 20), 0u);
    auto room = TipBytes::withRoom(0, 10);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->size(), 0u);
    EXPECT_GE(room->capacity(), 10u);
    TipBook book;
    // The buffer is given up to the book here, so small is not read again.
    book.append(std::move(small));
    book.advance();
    // Compared without dereferencing, so a book with no current tip fails the check instead of
    // reading an empty value.
    EXPECT_EQ(book.current(), "A");
}

} // namespace
