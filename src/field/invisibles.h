// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <QString>
#include <QStringView>

namespace telvora::field {

// Whether a code point draws nothing: Unicode's Default_Ignorable_Code_Point
// property (the zero-width spaces and joiners, the byte-order mark, the soft
// hyphen, the bidirectional controls, the combining grapheme joiner, the
// variation selectors, the Mongolian free variation selectors, the Hangul
// fillers, the tags and the code points kept for more of the kind).
bool drawsNothing(char32_t code);

// Whether a code point is an emoji or kept for one: Unicode's
// Extended_Pictographic property.
bool isPictographic(char32_t code);

// The text without the code points that draw nothing, so that a field
// holds what it shows however the text came in; but for those that are
// part of an emoji, which draw as part of it:
//  - a zero-width joiner between two emoji (a family, a profession);
//  - a variation selector (U+FE0E, U+FE0F, U+E0100 to U+E01EF) right after
//    an emoji (the red heart), or after a keycap's digit, # or * that the
//    keycap follows;
//  - a run of tag characters with its cancel tag after an emoji (the flags
//    of England, Scotland and Wales).
// `before` and `after` are what the text is put between: a sequence may
// begin or end there. A text without any code point that draws nothing is
// returned as it is, shared. Linear in the text's length.
QString withoutInvisibles(const QString &text, QStringView before = {}, QStringView after = {});

} // namespace telvora::field
