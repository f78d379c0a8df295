// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "field/invisibles.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace telvora::field {
namespace {

struct Range {
    char32_t first;
    char32_t last;
};

// Default_Ignorable_Code_Point, as DerivedCoreProperties.txt of Unicode 15
// lists it, in order.
constexpr std::array<Range, 17> kIgnorable{{
    {0x00AD, 0x00AD},
    {0x034F, 0x034F},
    {0x061C, 0x061C},
    {0x115F, 0x1160},
    {0x17B4, 0x17B5},
    {0x180B, 0x180F},
    {0x200B, 0x200F},
    {0x202A, 0x202E},
    {0x2060, 0x206F},
    {0x3164, 0x3164},
    {0xFE00, 0xFE0F},
    {0xFEFF, 0xFEFF},
    {0xFFA0, 0xFFA0},
    {0xFFF0, 0xFFF8},
    {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A},
    {0xE0000, 0xE0FFF},
}};

} // namespace

bool drawsNothing(char32_t code)
{
    if (code < 0xAD)
        return false;
    const auto after = std::upper_bound(kIgnorable.begin(), kIgnorable.end(), code,
                                        [](char32_t c, const Range &r) { return c < r.first; });
    return after != kIgnorable.begin() && code <= std::prev(after)->last;
}

QString withoutInvisibles(const QString &text)
{
    const qsizetype n = text.size();
    // The code point at `at` and how many units it takes.
    const auto at = [&](qsizetype i, qsizetype &width) {
        const QChar c = text.at(i);
        width = 1;
        if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
            width = 2;
            return char32_t(QChar::surrogateToUcs4(c, text.at(i + 1)));
        }
        return char32_t(c.unicode());
    };
    qsizetype i = 0;
    qsizetype width = 1;
    while (i < n && !drawsNothing(at(i, width)))
        i += width;
    if (i == n)
        return text; // the common case: shared, not copied
    QString kept;
    kept.reserve(n);
    kept.append(QStringView(text).first(i));
    while (i < n) {
        if (!drawsNothing(at(i, width)))
            kept.append(QStringView(text).sliced(i, width));
        i += width;
    }
    return kept;
}

} // namespace telvora::field
