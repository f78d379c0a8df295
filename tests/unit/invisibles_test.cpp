// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

// Which code points draw nothing, and what is left of a text without them.
#include "field/invisibles.h"

#include <gtest/gtest.h>

using namespace telvora;
using namespace telvora::field;

namespace {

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
    for (const Point &p : kPoints)
        EXPECT_EQ(drawsNothing(p.code), p.invisible) << std::hex << unsigned(p.code);
}

TEST(Invisibles, leave_the_text_as_it_shows)
{
    EXPECT_EQ(withoutInvisibles(QStringLiteral("1\u034F000")), QStringLiteral("1000"));
    EXPECT_EQ(withoutInvisibles(QStringLiteral("1\uFE0F0\u180B00")), QStringLiteral("1000"));
    // A tag character, outside the basic plane: both halves go.
    EXPECT_EQ(withoutInvisibles(QString::fromUcs4(U"5\U000E0041"
                                                  "0")),
              QStringLiteral("50"));
    // An emoji, outside it too, stays whole: alone, and right after or
    // between characters that go.
    EXPECT_EQ(withoutInvisibles(QStringLiteral("1\U0001F600")), QStringLiteral("1\U0001F600"));
    EXPECT_EQ(withoutInvisibles(QStringLiteral("1\u200B\U0001F600")), QStringLiteral("1\U0001F600"));
    EXPECT_EQ(withoutInvisibles(QStringLiteral("\u200B\U0001F600\uFEFF\U0001F600\u200B")),
              QStringLiteral("\U0001F600\U0001F600"));
    // A lone half of a pair is kept: it is not a code point that draws nothing.
    const QString lone = QString(QChar(0xD800)) + QStringLiteral("1");
    EXPECT_EQ(withoutInvisibles(lone), lone);
}

} // namespace
