// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "tipbook.h"

#include <gtest/gtest.h>

using namespace telvora::tips;

namespace {

struct SplitCase {
    const char *name;
    std::string bytes;
    std::vector<std::string> tips;
    friend void PrintTo(const SplitCase &c, std::ostream *os) { *os << c.name; }
};

class SplitTips : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitTips, ends_lines_at_cr_and_crlf_only)
{
    const auto got = splitTips(GetParam().bytes);
    std::vector<std::string> tips(got.begin(), got.end());
    EXPECT_EQ(tips, GetParam().tips);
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
    SplitCase{"nul_bytes", std::string("a\0b\r\nc", 6), {std::string("a\0b", 3), "c"}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TipBook, steps_through_the_tips_and_wraps_around)
{
    TipBook book;
    book.append("A\r\nB\r\nC");
    std::string shown;
    for (int i = 0; i < 5; ++i) {
        book.advance();
        shown += std::string(*book.current());
        // clang-format on
    }
    EXPECT_EQ(shown, "ABCAB");
}

TEST(TipBook, an_empty_list_stays_at_one_and_shows_nothing)
{
    TipBook book;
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
    book.append("A\rB");
    book.advance();
    EXPECT_EQ(book.count(), 4u);
    EXPECT_EQ(book.tipNumber(), 2);
    EXPECT_EQ(*book.current(), "B");
}

TEST(TipBook, a_very_long_line_is_one_tip)
{
    TipBook book;
    book.append(std::string(10 << 20, 'x') + "\r\ny");
    EXPECT_EQ(book.count(), 2u);
    EXPECT_EQ(book.entry(1).size(), std::size_t(10 << 20));
}

TEST(MissingFileText, reads_as_question_blank_line_and_instruction)
{
    EXPECT_EQ(missingFileText(), "That the TIPOFDAY.TXT file was not found? \r\n\r\nCreate a text file named "
                                 "TIPOFDAY.TXT using NotePad with 1 tip per line. Then place it in the same "
                                 "directory as the application. ");
}

TEST(StartupSetting, only_a_stored_zero_turns_the_tips_off)
{
    EXPECT_FALSE(tipsTurnedOn("0"));
    EXPECT_FALSE(tipsTurnedOn(" 0 "));
    for (const char *on : {"1", "2", "-1", "abc", "1.5", "99999999999", "", "0x0"})
        EXPECT_TRUE(tipsTurnedOn(on)) << on;
}

} // namespace
