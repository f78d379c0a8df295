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

// Extended_Pictographic, as emoji-data.txt lists it (unchanged from Unicode
// 14 to 15), adjacent ranges joined.
constexpr std::array<Range, 78> kPictographic{{
    {0x00A9, 0x00A9},   {0x00AE, 0x00AE},   {0x203C, 0x203C},   {0x2049, 0x2049},   {0x2122, 0x2122},
    {0x2139, 0x2139},   {0x2194, 0x2199},   {0x21A9, 0x21AA},   {0x231A, 0x231B},   {0x2328, 0x2328},
    {0x2388, 0x2388},   {0x23CF, 0x23CF},   {0x23E9, 0x23F3},   {0x23F8, 0x23FA},   {0x24C2, 0x24C2},
    {0x25AA, 0x25AB},   {0x25B6, 0x25B6},   {0x25C0, 0x25C0},   {0x25FB, 0x25FE},   {0x2600, 0x2605},
    {0x2607, 0x2612},   {0x2614, 0x2685},   {0x2690, 0x2705},   {0x2708, 0x2712},   {0x2714, 0x2714},
    {0x2716, 0x2716},   {0x271D, 0x271D},   {0x2721, 0x2721},   {0x2728, 0x2728},   {0x2733, 0x2734},
    {0x2744, 0x2744},   {0x2747, 0x2747},   {0x274C, 0x274C},   {0x274E, 0x274E},   {0x2753, 0x2755},
    {0x2757, 0x2757},   {0x2763, 0x2767},   {0x2795, 0x2797},   {0x27A1, 0x27A1},   {0x27B0, 0x27B0},
    {0x27BF, 0x27BF},   {0x2934, 0x2935},   {0x2B05, 0x2B07},   {0x2B1B, 0x2B1C},   {0x2B50, 0x2B50},
    {0x2B55, 0x2B55},   {0x3030, 0x3030},   {0x303D, 0x303D},   {0x3297, 0x3297},   {0x3299, 0x3299},
    {0x1F000, 0x1F0FF}, {0x1F10D, 0x1F10F}, {0x1F12F, 0x1F12F}, {0x1F16C, 0x1F171}, {0x1F17E, 0x1F17F},
    {0x1F18E, 0x1F18E}, {0x1F191, 0x1F19A}, {0x1F1AD, 0x1F1E5}, {0x1F201, 0x1F20F}, {0x1F21A, 0x1F21A},
    {0x1F22F, 0x1F22F}, {0x1F232, 0x1F23A}, {0x1F23C, 0x1F23F}, {0x1F249, 0x1F3FA}, {0x1F400, 0x1F53D},
    {0x1F546, 0x1F64F}, {0x1F680, 0x1F6FF}, {0x1F774, 0x1F77F}, {0x1F7D5, 0x1F7FF}, {0x1F80C, 0x1F80F},
    {0x1F848, 0x1F84F}, {0x1F85A, 0x1F85F}, {0x1F888, 0x1F88F}, {0x1F8AE, 0x1F8FF}, {0x1F90C, 0x1F93A},
    {0x1F93C, 0x1F945}, {0x1F947, 0x1FAFF}, {0x1FC00, 0x1FFFD},
}};

template <std::size_t N> bool inRanges(const std::array<Range, N> &ranges, char32_t code)
{
    const auto after =
        std::upper_bound(ranges.begin(), ranges.end(), code, [](char32_t c, const Range &r) { return c < r.first; });
    return after != ranges.begin() && code <= std::prev(after)->last;
}

constexpr char32_t kJoiner = 0x200D;
constexpr char32_t kCancelTag = 0xE007F;
constexpr char32_t kKeycap = 0x20E3;

// The text and emoji presentation selectors, and the supplement's.
bool isVariationSelector(char32_t c)
{
    return c == 0xFE0E || c == 0xFE0F || (c >= 0xE0100 && c <= 0xE01EF);
}

bool isTag(char32_t c)
{
    return c >= 0xE0020 && c <= 0xE007E;
}

bool isSkinTone(char32_t c)
{
    return c >= 0x1F3FB && c <= 0x1F3FF;
}

bool isKeycapBase(char32_t c)
{
    return (c >= U'0' && c <= U'9') || c == U'#' || c == U'*';
}

// How much of the text around a piece can bear on it: an emoji with its
// skin tone and selector, and the longest run of tags a flag has, with room.
constexpr qsizetype kContext = 128;

} // namespace

bool drawsNothing(char32_t code)
{
    return code >= 0xAD && inRanges(kIgnorable, code);
}

bool isPictographic(char32_t code)
{
    return code >= 0xA9 && inRanges(kPictographic, code);
}

QString withoutInvisibles(const QString &text, QStringView before, QStringView after)
{
    const qsizetype n = text.size();
    // The text with what stands on either side: its units one after the
    // other (a pair of surrogates never spans two of the three).
    QStringView head = before.last(std::min(before.size(), kContext));
    if (!head.isEmpty() && head.front().isLowSurrogate())
        head = head.sliced(1);
    const QStringView tail = after.first(std::min(after.size(), kContext));
    const qsizetype start = head.size();
    const qsizetype end = start + n;
    const qsizetype total = end + tail.size();
    const auto unit = [&](qsizetype i) { return i < start ? head[i] : i < end ? text[i - start] : tail[i - end]; };
    // The code point at i, and how many units it takes.
    const auto codeAt = [&](qsizetype i, qsizetype &width) {
        const QChar c = unit(i);
        const qsizetype limit = i < start ? start : i < end ? end : total;
        width = 1;
        if (c.isHighSurrogate() && i + 1 < limit && unit(i + 1).isLowSurrogate()) {
            width = 2;
            return char32_t(QChar::surrogateToUcs4(c, unit(i + 1)));
        }
        return char32_t(c.unicode());
    };

    // The common case: nothing to drop, the text shared, not copied.
    qsizetype i = start;
    qsizetype width = 1;
    while (i < end && !drawsNothing(codeAt(i, width)))
        i += width;
    if (i == end)
        return text;

    // The next code point that draws after i; a run of invisibles is
    // searched once, however many joiners it holds.
    qsizetype searchedFrom = -1;
    qsizetype drawnAt = -1;
    char32_t drawn = 0;
    const auto nextDrawn = [&](qsizetype i) {
        if (!(searchedFrom <= i && i < drawnAt)) {
            qsizetype w = 1;
            qsizetype k = i;
            while (k < total && drawsNothing(codeAt(k, w)))
                k += w;
            searchedFrom = i;
            drawnAt = k;
            drawn = k < total ? codeAt(k, w) : 0;
        }
        return drawn;
    };

    QString clean;
    clean.reserve(n);
    qsizetype keptFrom = start; // the kept stretch of the text not yet copied
    const auto drop = [&](qsizetype from, qsizetype to) {
        from = std::clamp(from, start, end);
        to = std::clamp(to, start, end);
        if (from >= to)
            return;
        if (keptFrom < from)
            clean.append(QStringView(text).sliced(keptFrom - start, from - keptFrom));
        keptFrom = std::max(keptFrom, to);
    };
    char32_t previous = 0;   // the last code point kept
    bool afterEmoji = false; // what is kept so far ends with a whole emoji
    for (i = 0; i < total;) {
        const char32_t c = codeAt(i, width);
        const qsizetype next = i + width;
        if (!drawsNothing(c)) {
            afterEmoji =
                isPictographic(c) || (afterEmoji && isSkinTone(c)) || (c == kKeycap && isVariationSelector(previous));
            previous = c;
            i = next;
        } else if (c == kJoiner) {
            if (afterEmoji && isPictographic(nextDrawn(next))) {
                afterEmoji = false;
                previous = c;
            } else {
                drop(i, next);
            }
            i = next;
        } else if (isVariationSelector(c)) {
            qsizetype w = 1;
            const bool keycap = isKeycapBase(previous) && next < total && codeAt(next, w) == kKeycap;
            if (isPictographic(previous) || keycap)
                previous = c;
            else
                drop(i, next);
            i = next;
        } else if (isTag(c) && afterEmoji) {
            // A run of tags stands only with its cancel tag after it.
            qsizetype runEnd = next;
            qsizetype w = 1;
            while (runEnd < total && isTag(codeAt(runEnd, w)))
                runEnd += w;
            if (runEnd < total && codeAt(runEnd, w) == kCancelTag) {
                previous = kCancelTag;
                runEnd += w;
            } else {
                drop(i, runEnd);
            }
            i = runEnd;
        } else {
            drop(i, next);
            i = next;
        }
    }
    if (keptFrom < end)
        clean.append(QStringView(text).sliced(keptFrom - start, end - keptFrom));
    return clean;
}

} // namespace telvora::field
