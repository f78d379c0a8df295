// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// The "Kira" computation over the field texts: the incomes of section A, the
// allowed spending of section B, their totals, the net income C = A - B and
// the zakat due on it (which field is which: the table in fields.h).

#include "calculator/fields.h"

#include <bitset>
#include <string>

namespace telvora::calculator {

// The zakat is 25 / 1000 of the net income, exactly.
inline constexpr unsigned kZakatPerMille = 25;

// The result fields whose step failed in a run, by the fields' order.
using FailedSteps = std::bitset<kFieldCount>;

// Runs the steps: the two totals, the net income and the zakat as plain
// number texts (each step reading the texts written before it), then every
// field in the money pattern, in the fields' order. Every amount counts
// as the value it shows in the money pattern: the number its text begins
// with, rounded half away from zero to the cent. The totals and the net
// income are exact sums of those cents; the zakat is exactly 2.5 % of the net
// income, rounded once, by the money pattern. A result step fails when an
// amount it reads lies beyond the range of a double, when its result does,
// or when it reads a result field whose step failed in this same run; its
// field is then left empty and named in the answer (the window says the
// figure is too large), and the next step runs. An input field whose number
// lies beyond the range of a double keeps its text.
FailedSteps compute(FieldTexts &texts);

// "Padam": every field becomes the empty text.
void clear(FieldTexts &texts);

} // namespace telvora::calculator
