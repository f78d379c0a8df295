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

    // The number in a field; nullopt beyond a double's range or when the
    // field is a result whose step failed in this run.
    std::optional<double> read(Field f) const
    {
        if (failed(f))
            return std::nullopt;
        return conv::textToNumber(field(m_texts, f));
    }

    // Sums the fields left to right, as ((f1 + f2) + f3) + ...
    std::optional<double> sum(std::initializer_list<Field> fields) const
    {
        std::optional<double> total;
        for (Field f : fields) {
            const auto v = read(f);
            if (!v)
                return std::nullopt;
            total = total ? *total + *v : *v;
        }
        return total;
    }

    std::optional<double> difference(Field a, Field b) const
    {
        const auto x = read(a);
        const auto y = read(b);
        if (!x || !y)
            return std::nullopt;
        return *x - *y;
    }

    // The result as plain number text, or the failure text.
    void write(Field f, std::optional<double> x)
    {
        std::optional<std::string> text;
        if (x && std::isfinite(*x))
            text = conv::numberToText(*x);
        write(f, std::move(text));
    }

    void write(Field f, std::optional<std::string> text)
    {
        if (text) {
            field(m_texts, f) = std::move(*text);
        } else {
            field(m_texts, f) = kTooLargeText;
            m_failed[static_cast<std::size_t>(f)] = true;
        }
    }

    // Per mille of a field's text, exactly.
    std::optional<std::string> perMille(Field f, unsigned amount) const
    {
        if (failed(f))
            return std::nullopt;
        return conv::scaledNumberText(field(m_texts, f), amount, 3);
    }

private:
    bool failed(Field f) const { return m_failed[static_cast<std::size_t>(f)]; }

    FieldTexts &m_texts;
    std::array<bool, kFieldCount> m_failed{};
};

} // namespace

void compute(FieldTexts &t)
{
    using enum Field;
    Run run(t);
    run.write(TotalIncome, run.sum({Salary, Allowances, Bonus}));
    run.write(TotalSpending, run.sum({Oneself, Spouse, Children, GiftsToParents, Epf, TabungHaji, PaidByInstitution}));
    run.write(NetIncome, run.difference(TotalIncome, TotalSpending));
    run.write(Zakat, run.perMille(NetIncome, kZakatPerMille));
    for (std::string &text : t) {
        if (auto formatted = conv::formatAmount(text))
            text = std::move(*formatted);
    }
}

void clear(FieldTexts &t)
{
    t.fill(std::string());
}

} // namespace telvora::calc
