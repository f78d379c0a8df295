// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <QString>

namespace telvora::field {

// Whether a code point draws nothing: Unicode's Default_Ignorable_Code_Point
// property (the zero-width spaces and joiners, the byte-order mark, the soft
// hyphen, the bidirectional controls, the combining grapheme joiner, the
// variation selectors, the Mongolian free variation selectors, the Hangul
// fillers, the tags and the code points kept for more of the kind).
bool drawsNothing(char32_t code);

// The text without the code points that draw nothing, so that a field
// holds what it shows however the text came in. A text without any is
// returned as it is, shared.
QString withoutInvisibles(const QString &text);

} // namespace telvora::field
