// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// The "Kira" computation over the fourteen field texts, in the order the
// window lays them out: Text1..Text10 are the inputs (A: 1-3, B: 4-10),
// Text11 total A, Text12 total B, Text13 net income C, Text14 zakat due.

#include <array>
#include <string>

namespace telvora::calc {

inline constexpr int kFieldCount = 14;
using FieldTexts = std::array<std::string, kFieldCount>;

// Text of field TextN, 1-based as the window names them.
inline std::string &field(FieldTexts &t, int n)
{
    return t[static_cast<std::size_t>(n - 1)];
}
inline const std::string &field(const FieldTexts &t, int n)
{
    return t[static_cast<std::size_t>(n - 1)];
}

// The zakat is 25 / 1000 of the net income, taken exactly on its decimal text.
inline constexpr unsigned kZakatPerMille = 25;
inline constexpr const char *AmountPattern = "$##,##0.00";

// What a result field shows when its step fails.
inline constexpr const char *kTooLargeText = "Terlalu besar";

// Runs the eighteen steps: the two totals, the net income and the zakat as
// plain number texts (each step reading the texts written before it), then
// every field in the money pattern, Text1 to Text14. A result step fails when
// a number it reads lies beyond the range of a double, when its result is not
// a finite double, or when it reads a result field whose step failed in this
// same run; its field then shows kTooLargeText, and the next step runs. An
// input field whose number lies beyond the range of a double keeps its text.
// The zakat is 2.5 % of the net income's text, in exact decimal arithmetic.
void compute(FieldTexts &texts);

// "Padam": every field becomes the empty text.
void clear(FieldTexts &texts);

} // namespace telvora::calc
