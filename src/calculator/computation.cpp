// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "computation.h"

#include "conversions.h"

#include <cmath>
#include <initializer_list>
#include <optional>

namespace telvora::calc {
namespace {

// One run of the computation: the texts, and which result steps failed.
class Run {
public:
    explicit Run(FieldTexts &texts) : m_texts(texts) {}

    // The number in field f; nullopt beyond a double's range or when f is a
    // result whose step failed in this run.
    std::optional<double> read(int f) const
    {
        if (m_failed[index(f)])
            return std::nullopt;
        return conv::textToNumber(field(m_texts, f));
    }

    // Sums the fields left to right, as ((f1 + f2) + f3) + ...
    std::optional<double> sum(std::initializer_list<int> fields) const
    {
        std::optional<double> total;
        for (int f : fields) {
            const auto v = read(f);
            if (!v)
                return std::nullopt;
            total = total ? *total + *v : *v;
        }
        return total;
    }

    std::optional<double> difference(int a, int b) const
    {
        const auto x = read(a);
        const auto y = read(b);
        if (!x || !y)
            return std::nullopt;
        return *x - *y;
    }

    // The result as plain number text, or the failure text.
    void write(int f, std::optional<double> x)
    {
        std::optional<std::string> text;
        if (x && std::isfinite(*x))
            text = conv::numberToText(*x);
        write(f, std::move(text));
    }

    void write(int f, std::optional<std::string> text)
    {
        if (text) {
            field(m_texts, f) = std::move(*text);
        } else {
            field(m_texts, f) = kTooLargeText;
            m_failed[index(f)] = true;
        }
    }

    // Per mille of field f's text, exactly.
    std::optional<std::string> perMille(int f, unsigned amount) const
    {
        if (m_failed[index(f)])
            return std::nullopt;
        return conv::scaledNumberText(field(m_texts, f), amount, 3);
    }

private:
    static std::size_t index(int f) { return static_cast<std::size_t>(f - 1); }

    FieldTexts &m_texts;
    std::array<bool, kFieldCount> m_failed{};
};

} // namespace

void compute(FieldTexts &t)
{
    Run run(t);
    run.write(11, run.sum({1, 2, 3}));
    run.write(12, run.sum({4, 5, 6, 7, 8, 9, 10}));
    run.write(13, run.difference(11, 12));
    run.write(14, run.perMille(13, kZakatPerMille));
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
