// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// Conversions between field texts and numbers, for the computation.
// All of them work on UTF-8 bytes and never depend on the C locale: only the
// ASCII digits, "." as the decimal point and "," as the group separator count.

#include "money/cents.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace telvora::money {

// Blanks are spaces, tabs and the Unicode spaces (no-break space, U+2000 to
// U+200A, ...), wherever the readings skip them.

// The number a text begins with, after leading blanks. The number may carry
// "+" or "-", then a currency ("$", or the ringgit's "RM" or "rm" with or
// without one space after it), and may group its digits with "," standing
// between two digits, exactly as the money pattern writes them; then an
// optional "." with decimals and an optional exponent. A text that begins with
// no number reads as 0. Fails (nullopt) only for a number beyond the range of a
// double; a number too small for a double reads as 0 (or the subnormal).
std::optional<double> textToNumber(std::string_view text);

// The number a text begins with, read as textToNumber reads it, times
// factor / 10^shift, computed exactly on its decimal digits and written as
// plain decimal text without trailing zeros ("-0.035", "25", "0"). nullopt
// when the number lies beyond the range of a double. A number too small for
// a double reads as 0, as it does for textToNumber.
std::optional<std::string> scaledNumberText(std::string_view text, unsigned factor, unsigned shift);

// The money pattern "$##,##0.00". A text holds a number when, apart from
// blanks at either end, it is an optional sign, an optional currency (as
// textToNumber reads it; the pattern writes "$"), digits with
// "," between two digits, an optional "." and digits, an optional exponent,
// with at least one digit before the exponent (so a text in the pattern
// comes back as it is). A text that holds no number comes back
// unchanged; a number is rounded to cents half away from zero on its exact
// decimal value and written as [-]$d,ddd.cc. nullopt when the number lies
// beyond the range of a double (the caller's step fails).
std::optional<std::string> formatAmount(std::string_view text);

// The amount a text counts: the number it begins with, read as textToNumber
// reads it, rounded half away from zero to the cent on its exact decimal
// value; what formatAmount shows for a text that holds a number. 0 for a text
// that begins with no number; nullopt beyond the range of a double.
std::optional<Cents> amountOf(std::string_view text);

} // namespace telvora::money
