// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

// Which code points draw nothing, and what is left of a text without them.
#include "field/invisibles.h"

#include <gtest/gtest.h>

using namespace telvora;
using namespace telvora::field;

namespace {

// Tests which characters are taken out of a text because they draw nothing, and which of them stay
// because an emoji needs them. Two tables check drawsNothing and isPictographic one code point at
// a time, mostly at the ends of ranges. withoutInvisibles is then run on whole strings, and on
// pieces given together with the text before and after them, since a joiner or selector is judged
// by its neighbours. That surrounding text only informs the answer and is not part of what comes
// back.
struct Point {
    char32_t code;
    bool invisible;
};

// Each kind of Default_Ignorable_Code_Point at both ends of its range, and
// the code points just outside.
constexpr Point kPoints[] = {
    {U'1', false},     {0x00A0, false}, {0x00AC, false}, {0x00AD, true},  {0x00AE, false}, {0x034E, false},
    {0x034F, true},    {0x0350, false}, {0x061C, true},  {0x115F, true},  {0x1160, true},  {0x1161, false},
    {0x17B4, true},    {0x17B5, true},  {0x180A, false}, {0x180B, true},  {0x180E, true},  {0x180F, true},
    {0x1810, false},   {0x200A, false}, {0x200B, true},  {0x200F, true},  {0x2010, false}, {0x202A, true},
    {0x202E, true},    {0x202F, false}, {0x2060, true},  {0x2066, true},  {0x206F, true},  {0x2070, false},
    {0x3164, true},    {0xFE00, true},  {0xFE0F, true},  {0xFE10, false}, {0xFEFF, true},  {0xFFA0, true},
    {0xFFF0, true},    {0xFFF8, true},  {0xFFF9, false}, {0x1BCA0, true}, {0x1BCA3, true}, {0x1D173, true},
    {0x1D17A, true},   {0xE0000, true}, {0xE0001, true}, {0xE0100, true}, {0xE0FFF, true}, {0xE1000, false},
    {0x0600, false}, // an Arabic number sign: a format character that draws
    {0x10FFFF, false},
};

TEST(Invisibles, are_the_default_ignorable_code_points)
{
    // The cast makes the stream print the code as a number, in the hex form the table uses.
    for (const Point &p : kPoints)
        EXPECT_EQ(drawsNothing(p.code), p.invisible) << std::hex << unsigned(p.code);
}

TEST(Invisibles, leave_the_text_as_it_shows)
{
    EXPECT_EQ(withoutInvisibles(QStringLiteral("1\u034F000")), QStringLiteral("1000"));
    // The selector after the digit goes too, since no U+20E3 follows to make a keycap.
    EXPECT_EQ(withoutInvisibles(QStringLiteral("1\uFE0F0\u180B00")), QStringLiteral("1000"));
    // A tag character, outside the basic plane: both halves go.
    EXPECT_EQ(withoutInvisibles(QString::fromUcs4(U"5\U000E0041"
                                                  "0")),
              QStringLiteral("50"));
    // An emoji, outside it too, stays whole: alone, and right after or
    // between characters that go.
    EXPECT_EQ(withoutInvisibles(QStringLiteral("1\U0001F600")), QStringLiteral("1\U0001F600"));
    // U+1F600 is two UTF-16 units, D83D and DE00, and dropping the unit before them must not part
    // them.
    EXPECT_EQ(withoutInvisibles(QStringLiteral("1\u200B\U0001F600")), QStringLiteral("1\U0001F600"));
    EXPECT_EQ(withoutInvisibles(QStringLiteral("\u200B\U0001F600\uFEFF\U0001F600\u200B")),
              QStringLiteral("\U0001F600\U0001F600"));
    // A lone half of a pair is kept: it is not a code point that draws nothing.
    const QString lone = QString(QChar(0xD800)) + QStringLiteral("1");
    // D800 is a first half, and the 1 after it must not be taken for its second.
    EXPECT_EQ(withoutInvisibles(lone), lone);
}

struct Pictograph {
    char32_t code;
    bool pictographic;
};

// The emoji table's range ends and their neighbours.
constexpr Pictograph kPictographs[] = {
    {0x00A8, false}, {0x00A9, true},   {0x00AA, false},  {0x00AE, true},  {0x203B, false},  {0x203C, true},
    {0x2763, true},  {0x2764, true},   {0x2768, false},  {0x1F0FF, true}, {0x1F100, false}, {0x1F10D, true},
    {0x1F3FA, true}, {0x1F3FB, false}, {0x1F3FF, false}, {0x1F400, true}, {0x1FAFF, true},  {0x1FB00, false},
    {0x1FC00, true}, {0x1FFFD, true},  {0x1FFFE, false}, {U'1', false},
};

// Skin tones, U+1F3FB to U+1F3FF, are not pictographic by themselves, so in the pieces below a
// joiner after a skin tone stays only when an emoji stands before the tone.
TEST(Invisibles, know_the_emoji)
{
    for (const Pictograph &p : kPictographs)
        EXPECT_EQ(isPictographic(p.code), p.pictographic) << std::hex << unsigned(p.code);
}

struct Piece {
    const char *what;
    const char16_t *text;
    // Holds what is left of text alone: a joiner typed between two emoji expects just the joiner,
    // without the emoji.
    const char16_t *kept;
    // Left empty, these mean that the text starts or ends there.
    const char16_t *before = u"";
    const char16_t *after = u"";
};

// U+1F468 man, U+1F469 woman, U+2764 heart, U+1F3F4 black flag, U+1F525
// fire, U+1F3FD a skin tone, U+1F4BB computer.
const Piece kPieces[] = {
    {"a family's joiner", u"\U0001F468\u200D\U0001F469", u"\U0001F468\u200D\U0001F469"},
    {"a joiner with nothing after", u"\U0001F468\u200D", u"\U0001F468"},
    {"a joiner with nothing before", u"\u200D\U0001F469", u"\U0001F469"},
    {"a joiner between digits", u"1\u200D2", u"12"},
    {"a joiner before a digit", u"\U0001F468\u200D1", u"\U0001F4681"},
    {"a joiner after a digit", u"1\u200D\U0001F469", u"1\U0001F469"},
    {"the non-joiner, below it", u"\U0001F468\u200C\U0001F469", u"\U0001F468\U0001F469"},
    {"a direction mark, above it", u"\U0001F468\u200E\U0001F469", u"\U0001F468\U0001F469"},
    {"two joiners: one", u"\U0001F468\u200D\u200D\U0001F469", u"\U0001F468\u200D\U0001F469"},
    {"a joiner past a dropped space", u"\U0001F468\u200B\u200D\U0001F469", u"\U0001F468\u200D\U0001F469"},
    {"a skin tone before a joiner", u"\U0001F468\U0001F3FD\u200D\U0001F4BB", u"\U0001F468\U0001F3FD\u200D\U0001F4BB"},
    {"a skin tone alone, then a joiner", u"\U0001F3FD\u200D\U0001F4BB", u"\U0001F3FD\U0001F4BB"},
    {"the emoji selector", u"\u2764\uFE0F", u"\u2764\uFE0F"},
    {"the text selector", u"\u2764\uFE0E", u"\u2764\uFE0E"},
    {"a selector below them", u"\u2764\uFE0D", u"\u2764"},
    {"the first selector", u"\u2764\uFE00", u"\u2764"},
    {"past the selectors: draws", u"\u2764\uFE10", u"\u2764\uFE10"},
    {"the supplement's first selector", u"\u2764\U000E0100", u"\u2764\U000E0100"},
    {"the supplement's last selector", u"\u2764\U000E01EF", u"\u2764\U000E01EF"},
    {"past the supplement's", u"\u2764\U000E01F0", u"\u2764"},
    {"before the supplement's", u"\u2764\U000E00FF", u"\u2764"},
    {"a selector after a digit", u"1\uFE0F0", u"10"},
    {"a selector after a selector", u"\u2764\uFE0F\uFE0F", u"\u2764\uFE0F"},
    {"a selector at the start", u"\uFE0F5", u"5"},
    {"a keycap", u"1\uFE0F\u20E3", u"1\uFE0F\u20E3"},
    {"a keycap of #", u"#\uFE0F\u20E3", u"#\uFE0F\u20E3"},
    {"a keycap of a letter", u"a\uFE0F\u20E3", u"a\u20E3"},
    {"a heart on fire", u"\u2764\uFE0F\u200D\U0001F525", u"\u2764\uFE0F\u200D\U0001F525"},
    {"a flag of England", u"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F",
     u"\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F"},
    {"tags without their cancel tag", u"\U0001F3F4\U000E0067\U000E0062", u"\U0001F3F4"},
    {"tags after a digit", u"5\U000E0067\U000E007F", u"5"},
    {"a cancel tag alone", u"\U0001F3F4\U000E007F", u"\U0001F3F4"},
    {"the first tag", u"\U0001F3F4\U000E0020\U000E007F", u"\U0001F3F4\U000E0020\U000E007F"},
    {"the last tag", u"\U0001F3F4\U000E007E\U000E007F", u"\U0001F3F4\U000E007E\U000E007F"},
    {"below the first tag", u"\U0001F3F4\U000E001F\U000E007F", u"\U0001F3F4"},
    {"past the cancel tag", u"\U0001F3F4\U000E0067\U000E007F\U000E0080", u"\U0001F3F4\U000E0067\U000E007F"},
    {"a flag, then text", u"\U0001F3F4\U000E0067\U000E007F7", u"\U0001F3F4\U000E0067\U000E007F7"},
    {"a joiner typed between two emoji", u"\u200D", u"\u200D", u"12\U0001F468", u"\U0001F469"},
    {"a joiner typed after an emoji", u"\u200D", u"", u"\U0001F468", u"5"},
    {"a joiner and emoji pasted after one", u"\u200D\U0001F469", u"\u200D\U0001F469", u"\U0001F468"},
    {"a selector typed after a heart", u"\uFE0F", u"\uFE0F", u"\u2764"},
    {"a selector typed after a digit", u"\uFE0F", u"", u"1", u"2"},
    {"a selector typed before a keycap", u"\uFE0F", u"\uFE0F", u"1", u"\u20E3"},
    {"a joiner before a lone half of a pair", u"\U0001F468\u200D\xD800", u"\U0001F468\xD800"},
};

// A joiner stays between two pictographs, the first of which may carry a skin tone or a selector.
// U+FE0E, U+FE0F and U+E0100 to U+E01EF stay right after a pictograph; U+FE0F also stays between a
// digit or # and U+20E3. Tags stay after the flag only when at least one comes before the cancel
// tag U+E007F: the flag with U+E0067 and U+E0062 but no cancel tag comes back bare. A dropped
// U+200B does not part neighbours, so a joiner after it can still stay.
TEST(Invisibles, are_kept_only_inside_an_emoji)
{
    for (const Piece &p : kPieces) {
        // Without a length, fromUtf16 reads up to the terminating zero, so a row cannot hold a
        // zero character.
        const auto text = QString::fromUtf16(p.text);
        EXPECT_EQ(withoutInvisibles(text, QString::fromUtf16(p.before), QString::fromUtf16(p.after)),
                  QString::fromUtf16(p.kept))
            << p.what;
    }
}

TEST(Invisibles, keep_a_sequence_in_a_long_run_of_them)
{
    // Each joiner looks past the others once: linear, however many.
    const QString man = QStringLiteral("\U0001F468");
    const QString woman = QStringLiteral("\U0001F469");
    // Walking the rest of the run again for each joiner would take about 20 billion steps, so
    // quadratic code shows up as a very slow test, not as a failed check.
    const QString joiners(200'000, QChar(0x200D));
    EXPECT_EQ(withoutInvisibles(man + joiners + woman), man + QChar(0x200D) + woman);
    // With nothing after the run, no joiner has an emoji to join to, so the whole run goes.
    EXPECT_EQ(withoutInvisibles(man + joiners), man);
}

} // namespace
