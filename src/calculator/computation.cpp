// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "computation.h"

#include "conversions.h"

#include <cmath>
#include <initializer_list>
#include <optional>

namespace telvora::calc {
namespace {

std::optional<double> n(const FieldTexts &t, int f)
{
    return conv::textToNumber(field(t, f));
}

// Sums the fields left to right, as ((f1 + f2) + f3) + ...
std::optional<double> sum(const FieldTexts &t, std::initializer_list<int> fields)
{
    std::optional<double> total;
    for (int f : fields) {
        const auto v = n(t, f);
        if (!v)
            return std::nullopt;
        total = total ? *total + *v : *v;
    }
    return total;
}

// Writes t(x) into the field, unless a read failed or the result left the
// range of a double: then the field keeps its text.
void write(FieldTexts &t, int f, std::optional<double> x)
{
    if (!x || !std::isfinite(*x))
        return;
    if (auto text = conv::numberToText(*x))
        field(t, f) = std::move(*text);
}

std::optional<double> difference(const FieldTexts &t)
{
    const auto a = n(t, 11);
    const auto b = n(t, 12);
    if (!a || !b)
        return std::nullopt;
    return *a - *b;
}

std::optional<double> zakat(const FieldTexts &t)
{
    const auto c = n(t, 13);
    if (!c)
        return std::nullopt;
    return *c * ZakatRate;
}

} // namespace

void compute(FieldTexts &t)
{
    write(t, 11, sum(t, {1, 2, 3}));
    write(t, 12, sum(t, {4, 5, 6, 7, 8, 9, 10}));
    write(t, 13, difference(t));
    write(t, 14, zakat(t));
    for (int f = 1; f <= kFieldCount; ++f) {
        if (auto formatted = conv::formatAmount(field(t, f)))
            field(t, f) = std::move(*formatted);
    }
}

void clear(FieldTexts &t)
{
    // Section A's inputs, its total, section B's inputs, its total, C, zakat.
    for (int f : {1, 2, 3, 11, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14})
        field(t, f).clear();
}

} // namespace telvora::calc
