// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

// The pieces of a line a screen reader asks for where a line edit's own
// search never returns, at both ends of the int range, and across a
// stretch's edge; and the edit ranges a field takes.
#include "field/textboundaries.h"

#include <gtest/gtest.h>

#include <limits>

using namespace telvora;
using namespace telvora::field;

namespace {

// Runs textPiece over a table of texts, offsets, units and sides and compares the start, end and
// text of each answer, then tries clampRange on a length of three. Ends are exclusive: in "12 34"
// the piece from 3 to 5 is "34". An empty piece at a place, such as 3 to 3, is an answer of its
// own; the rows with empty braces expect a default TextPiece instead.
struct Case {
    const char *name;
    QString text;
    int offset;
    TextUnit unit;
    TextSide side;
    TextPiece expected;
    // GoogleTest finds this through the argument's type and prints the case's name in a failure,
    // not the bytes of the struct.
    friend void PrintTo(const Case &c, std::ostream *os) { *os << c.name; }
};

class TextPieces : public testing::TestWithParam<Case> {};

// One more than this, or one less than kMin, does not fit an int, so a search that steps from the
// offset before checking it would overflow.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

QString digits(int n)
{
    return QString(n, QLatin1Char('1'));
}

// In the long mixed text the first 9000 digits end at a blank at 9000, so "42" takes 9001 and 9002
// and the piece ends at 9003. The blank at 9003 is then the next word.
const Case kCases[] = {
    {"the_sign_before_an_amount_is_a_piece_of_its_own", "$300.00", 0, TextUnit::Word, TextSide::At, {0, 1, "$"}},
    {"a_blank_alone_is_a_piece", " ", 0, TextUnit::Word, TextSide::At, {0, 1, " "}},
    {"at_the_end_the_word_is_the_empty_piece_there", "123", 3, TextUnit::Word, TextSide::At, {3, 3, ""}},
    {"minus_one_is_the_end", "12 34", -1, TextUnit::Word, TextSide::At, {5, 5, ""}},
    {"at_the_end_the_sentence_is_empty_too", "12 34", 5, TextUnit::Sentence, TextSide::At, {5, 5, ""}},
    {"the_word_before_the_end", "12 34", 5, TextUnit::Word, TextSide::Before, {3, 5, "34"}},
    {"the_word_after_the_sign", "-$1,200.50", 0, TextUnit::Word, TextSide::After, {2, 10, "1,200.50"}},
    {"the_largest_offset_has_nothing", "123", kMax, TextUnit::Word, TextSide::At, {}},
    {"the_smallest_offset_has_nothing", "123", kMin, TextUnit::Character, TextSide::Before, {}},
    {"no_line_after_the_last", "1\n2", 2, TextUnit::Line, TextSide::After, {}},
    {"the_line_at_a_line_feed_ends_after_it", "1\n2", 0, TextUnit::Line, TextSide::At, {0, 2, "1\n"}},
    {"a_word_longer_than_any_stretch_comes_whole",
     digits(20000),
     10000,
     TextUnit::Word,
     TextSide::At,
     {0, 20000, digits(20000)}},
    {"a_word_far_from_both_ends",
     digits(9000) + " 42 " + digits(9000),
     9002,
     TextUnit::Word,
     TextSide::At,
     {9001, 9003, "42"}},
    {"the_word_after_one_far_in",
     digits(9000) + " 42 " + digits(9000),
     9001,
     TextUnit::Word,
     TextSide::After,
     {9003, 9004, " "}},
};

TEST_P(TextPieces, answer_as_a_line_edit_would_or_with_the_piece_there)
{
    const Case &c = GetParam();
    const TextPiece got = textPiece(c.text, c.offset, c.unit, c.side);
    EXPECT_EQ(got.start, c.expected.start);
    EXPECT_EQ(got.end, c.expected.end);
    EXPECT_EQ(got.text, c.expected.text);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextPieces, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case> &info) { return std::string(info.param.name); });

TEST(EditRanges, stay_inside_the_text_and_refuse_backwards_ones)
{
    TextRange r;
    // Asserted rather than expected, because the range is read right after and means something
    // only when the call succeeds.
    ASSERT_TRUE(clampRange(3, -1, 1, &r));
    EXPECT_EQ(r.start, 0);
    EXPECT_EQ(r.end, 1);
    ASSERT_TRUE(clampRange(3, kMin, kMax, &r));
    EXPECT_EQ(r.start, 0);
    EXPECT_EQ(r.end, 3);
    // Cutting 5 down to the length gives 3, which is still past the end of 2, so the range stays
    // backwards.
    EXPECT_FALSE(clampRange(3, 5, 2, &r));
    EXPECT_FALSE(clampRange(3, 2, 1, &r));
}

} // namespace
