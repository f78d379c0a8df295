// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "printing/pagelayout.h"

#include "casenames.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace telvora::printing;

namespace {

// A face where every character is one unit wide but "W", which is two, and
// "i", which is half.
double width(char32_t c)
{
    if (c == U'W')
        return 2;
    if (c == U'i')
        return 0.5;
    return 1;
}

// The lines of one text flowed from `x` on lines 10 wide, each line as the
// pieces on it joined by "|".
std::vector<std::string> flowed(const std::string &text, double x)
{
    std::vector<std::string> lines(1);
    flowText(text, x, 10, width, [&](const TextPiece &piece) {
        if (piece.onNewLine)
            lines.emplace_back();
        else if (!lines.back().empty())
            lines.back() += '|';
        lines.back() += std::string(piece.text);
        return true;
    });
    return lines;
}

struct FlowCase {
    const char *what;
    std::string text;
    double x;
    std::vector<std::string> lines;
    friend void PrintTo(const FlowCase &c, std::ostream *os) { *os << c.what; }
};

class Flow : public testing::TestWithParam<FlowCase> {};

TEST_P(Flow, keeps_words_whole_and_breaks_only_a_word_longer_than_a_line)
{
    EXPECT_EQ(flowed(GetParam().text, GetParam().x), GetParam().lines) << GetParam().what;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, Flow, testing::Values(
    FlowCase{"fits", "aaa bbb", 0, {"aaa bbb"}},
    FlowCase{"fits to the edge exactly", "aaa bbb cc", 0, {"aaa bbb cc"}},
    FlowCase{"a word past the edge starts the next line whole", "aaa bbb ccc", 0, {"aaa bbb ", "ccc"}},
    FlowCase{"after a column near the edge, where two letters would fit", "WORD", 7, {"", "WORD"}},
    FlowCase{"after a column where no letter fits", "WORD", 9.5, {"", "WORD"}},
    FlowCase{"after a column past the edge", "WORD", 40, {"", "WORD"}},
    FlowCase{"widths, not letters, decide", "iiii WW", 3.5, {"iiii ", "WW"}},
    FlowCase{"a word of a whole line on a fresh line", "aaaaaaaaaa", 0, {"aaaaaaaaaa"}},
    FlowCase{"a word longer than a line is broken at the edge", "aaaaaaaaaaaaaaaaaaaaaaaaa", 0,
             {"aaaaaaaaaa", "aaaaaaaaaa", "aaaaa"}},
    FlowCase{"and starts where it stands", "aaaaaaaaaaaaaaa", 6, {"aaaa", "aaaaaaaaaa", "a"}},
    FlowCase{"a long word after a word", "bb aaaaaaaaaaaa", 0, {"bb aaaaaaa", "aaaaa"}},
    FlowCase{"a long word where no letter fits", "WWWWWWWW", 9, {"", "WWWWW", "WWW"}},
    FlowCase{"blanks past the edge are dropped and fill the line", "aaaaaaaa     b", 0, {"aaaaaaaa", "b"}},
    FlowCase{"blanks that fit stay", "  a", 0, {"  a"}},
    FlowCase{"blanks that end at the edge stay", "aaaaaaaa  b", 0, {"aaaaaaaa  ", "b"}},
    FlowCase{"a text of blanks alone", "    ", 8, {""}},
    FlowCase{"a two-byte character is one", "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9",
             0, {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9", "\xc3\xa9"}},
    FlowCase{"a broken sequence is one character a byte", "\xe2\x82 bbbbbbbb", 0, {"\xe2\x82 ", "bbbbbbbb"}},
    FlowCase{"an empty text", "", 3, {""}}),
    [](const auto &info) { return casenames::sentence(info.param.what); });
// clang-format on

// A character wider than a line on a fresh line: still one per line, so the
// text moves on.
TEST(Flow, a_character_wider_than_a_line_goes_one_a_line)
{
    double x = 0;
    int pieces = 0;
    const bool done = flowText("WWW", x, 1.5, width, [&](const TextPiece &piece) {
        EXPECT_EQ(piece.text, "W");
        EXPECT_EQ(piece.x, 0);
        return ++pieces < 10;
    });
    EXPECT_TRUE(done);
    EXPECT_EQ(pieces, 3);
    EXPECT_EQ(x, 2);
}

TEST(Flow, the_position_after_the_text_and_where_each_piece_starts)
{
    double x = 4;
    std::vector<double> at;
    flowText("aa bbbbbbb cc", x, 10, width, [&](const TextPiece &piece) {
        at.push_back(piece.x);
        return true;
    });
    EXPECT_EQ(at, (std::vector<double>{4, 0}));
    EXPECT_EQ(x, 10);
}

TEST(Flow, stops_when_told)
{
    double x = 0;
    int pieces = 0;
    EXPECT_FALSE(flowText(std::string(100, 'a'), x, 10, width, [&](const TextPiece &) { return ++pieces < 3; }));
    EXPECT_EQ(pieces, 3);
}

// A long word is measured a line's worth at a time: the widths asked stay
// near the characters printed, whatever the word's length.
TEST(Flow, measures_each_character_of_a_long_word_about_once)
{
    const std::string word(100'000, 'a');
    double x = 0;
    long asked = 0;
    flowText(
        word, x, 10, [&](char32_t) { return ++asked, 1.0; }, [](const TextPiece &) { return true; });
    EXPECT_LE(asked, long(word.size()) * 12 / 10);
}

// Random texts of words, blanks and two-byte letters on lines of random
// widths, in a face of random widths: nothing is lost or repeated, nothing
// passes the edge but a lone character on a fresh line, a word that fits a
// line is never split, and a word longer than a line fills each line it is
// broken across.
TEST(Flow, holds_its_rules_for_random_texts)
{
    std::mt19937 random(36);
    const auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int run = 0; run < 2000; ++run) {
        // The face: 'a'..'e' and "é" of widths 0.5 to 2.5, a blank of 1.
        double widths[6];
        for (double &w : widths)
            w = pick(1, 5) * 0.5;
        const auto measure = [&](char32_t c) {
            if (c == U' ')
                return 1.0;
            return c == U'\u00e9' ? widths[5] : widths[c - U'a'];
        };
        std::string text;
        std::vector<std::pair<std::size_t, std::size_t>> words; // byte ranges
        for (int w = pick(0, 12); w > 0; --w) {
            text.append(std::size_t(pick(words.empty() ? 0 : 1, 3)), ' ');
            const std::size_t begin = text.size();
            for (int c = pick(1, 30); c > 0; --c) {
                const int letter = pick(0, 5);
                text += letter == 5 ? std::string("\xc3\xa9") : std::string(1, char('a' + letter));
            }
            words.emplace_back(begin, text.size());
        }
        const double lineWidth = pick(2, 40);
        double x = pick(0, 50) * 1.0;
        struct Placed {
            std::size_t begin, end;
            double x;
            int line;
        };
        std::vector<Placed> placed;
        int line = 0;
        flowText(text, x, lineWidth, measure, [&](const TextPiece &piece) {
            line += piece.onNewLine ? 1 : 0;
            const auto begin = std::size_t(piece.text.data() - text.data());
            placed.push_back({begin, begin + piece.text.size(), piece.x, line});
            return true;
        });
        const auto widthOf = [&](std::size_t begin, std::size_t end) {
            double sum = 0;
            for (std::size_t i = begin; i < end; ++i)
                if ((static_cast<unsigned char>(text[i]) & 0xC0u) != 0x80u)
                    sum += measure(text[i] == '\xc3' ? U'\u00e9' : char32_t(text[i]));
            return sum;
        };
        // In order, without overlap, every letter placed.
        std::string letters;
        std::size_t last = 0;
        for (const Placed &p : placed) {
            ASSERT_GE(p.begin, last) << run;
            last = p.end;
            for (std::size_t i = p.begin; i < p.end; ++i)
                if (text[i] != ' ')
                    letters += text[i];
            const bool lone = p.x == 0 && widthOf(p.begin, p.end) > lineWidth;
            EXPECT_TRUE(lone || p.x + widthOf(p.begin, p.end) <= lineWidth + 1e-9) << run;
        }
        std::string expected;
        for (char c : text)
            if (c != ' ')
                expected += c;
        ASSERT_EQ(letters, expected) << run;
        for (const auto &[begin, end] : words) {
            std::vector<const Placed *> parts;
            for (const Placed &p : placed)
                if (p.begin < end && p.end > begin)
                    parts.push_back(&p);
            ASSERT_FALSE(parts.empty()) << run;
            if (widthOf(begin, end) <= lineWidth) {
                EXPECT_EQ(parts.size(), 1u) << run << " a word that fits a line was split";
                continue;
            }
            for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
                const std::size_t partEnd = std::min(parts[i]->end, end);
                const std::size_t next = partEnd + ((static_cast<unsigned char>(text[partEnd]) >= 0xC0u) ? 2 : 1);
                const double reach = parts[i]->x + widthOf(parts[i]->begin, partEnd);
                EXPECT_GT(reach + widthOf(partEnd, next), lineWidth) << run << " a broken word short of the edge";
            }
        }
    }
}

// The device side: what is drawn where, and the pages started.
class Recorder final : public PageSink {
public:
    std::vector<std::string> drawn; // "page:line@x text"
    int page = 1;
    int stopAfter = -1;
    void startPage() override { ++page; }
    void draw(std::string_view text, double x, double y) override
    {
        drawn.push_back(std::to_string(page) + ":" + std::to_string(int(y)) + "@" + std::to_string(int(x)) + " "
                        + std::string(text));
    }
    bool keepGoing() override { return stopAfter < 0 || int(drawn.size()) < stopAfter; }
};

// A page of 20 by 3 lines, a column 2 wide.
constexpr PageMetrics kPage{20, 3, 2, 1};

TEST(Pages, columns_move_on_the_line_or_to_the_next_one)
{
    Recorder r;
    const auto pages = layOutPages({{PrintItem::moveTo(3), PrintItem::print("ab"), PrintItem::moveTo(5),
                                     PrintItem::print("c"), PrintItem::moveTo(2), PrintItem::print("d")}},
                                   kPage, width, r);
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(r.drawn, (std::vector<std::string>{"1:0@4 ab", "1:0@8 c", "1:1@2 d"}));
}

TEST(Pages, a_full_page_goes_on_on_a_new_one_started_only_for_something_on_it)
{
    Recorder r;
    std::vector<PrintLine> lines = {{PrintItem::print("a")}, {PrintItem::print("b")}, {PrintItem::print("c")}};
    EXPECT_EQ(layOutPages(lines, kPage, width, r), 1);
    lines.push_back({PrintItem::print("d")});
    lines.emplace_back();
    lines.emplace_back();
    lines.emplace_back();
    Recorder more;
    EXPECT_EQ(layOutPages(lines, kPage, width, more), 2);
    EXPECT_EQ(more.drawn, (std::vector<std::string>{"1:0@0 a", "1:1@0 b", "1:2@0 c", "2:0@0 d"}));
    // A whole page of empty lines before a text is a page of its own.
    lines.insert(lines.end(), 3, PrintLine{});
    lines.push_back({PrintItem::print("e")});
    Recorder blank;
    EXPECT_EQ(layOutPages(lines, kPage, width, blank), 4);
    EXPECT_EQ(blank.drawn.back(), "4:1@0 e");
    EXPECT_EQ(blank.page, 4);
}

TEST(Pages, a_word_that_does_not_fit_goes_on_the_next_line_even_across_a_page)
{
    Recorder r;
    const auto pages = layOutPages({{PrintItem::print(""), PrintItem::print("aaaa"), PrintItem::print(" bbbbbbbbbb"),
                                     PrintItem::print(" cccccccc dd")}},
                                   PageMetrics{12, 2, 2, 1}, width, r);
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(r.drawn,
              (std::vector<std::string>{"1:0@0 aaaa", "1:0@4  ", "1:1@0 bbbbbbbbbb", "1:1@10  ", "2:0@0 cccccccc dd"}));
}

TEST(Pages, stop_when_the_device_says_so)
{
    Recorder r;
    r.stopAfter = 2;
    std::vector<PrintLine> lines(50, PrintLine{PrintItem::print("a")});
    EXPECT_EQ(layOutPages(lines, kPage, width, r), std::nullopt);
    EXPECT_EQ(r.drawn.size(), 2u);
}

} // namespace
