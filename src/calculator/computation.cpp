// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "calculator/computation.h"

#include "money/conversions.h"

#include <optional>

namespace telvora::calculator {
namespace {

// One run of the computation: the texts, and which result steps failed.
class Run {
public:
    explicit Run(FieldTexts &texts) : m_texts(texts) {}

    // The amount a field counts; nullopt beyond a double's range or when the
    // field is a result whose step failed in this run.
    std::optional<money::Cents> read(Field f) const
    {
        if (failed(f))
            return std::nullopt;
        return money::amountOf(field(m_texts, f));
    }

    // The sum of the inputs that have a role.
    std::optional<money::Cents> sum(Role inputs) const
    {
        money::Cents total;
        for (const FieldRow &row : kFields) {
            if (row.role != inputs)
                continue;
            const auto v = read(row.field);
            if (!v)
                return std::nullopt;
            total = total + *v;
        }
        return total;
    }

    std::optional<money::Cents> difference(Field a, Field b) const
    {
        const auto x = read(a);
        const auto y = read(b);
        if (!x || !y)
            return std::nullopt;
        return *x - *y;
    }

    // The zakat on a field's amount, exactly: 25 / 1000 of it, unrounded
    // (the money pattern rounds it once, when it is shown).
    std::optional<std::string> zakatOn(Field f) const
    {
        const auto amount = read(f);
        if (!amount)
            return std::nullopt;
        return money::scaledNumberText(amount->plainText(), kZakatPerMille, 3);
    }

    // A total as plain number text, or a failed step when it is missing or
    // lies beyond the range of a double.
    void write(Field f, const std::optional<money::Cents> &x)
    {
        std::optional<std::string> text;
        if (x && x->fitsDouble())
            text = x->plainText();
        write(f, std::move(text));
    }

    void write(Field f, std::optional<std::string> text)
    {
        if (text) {
            field(m_texts, f) = std::move(*text);
        } else {
            field(m_texts, f).clear();
            m_failed.set(static_cast<std::size_t>(f));
        }
    }

    const FailedSteps &failedSteps() const { return m_failed; }

private:
    bool failed(Field f) const { return m_failed.test(static_cast<std::size_t>(f)); }

    FieldTexts &m_texts;
    FailedSteps m_failed;
};

} // namespace

FailedSteps compute(FieldTexts &t)
{
    Run run(t);
    for (const FieldRow &row : kFields) {
        switch (row.role) {
        case Role::Income:
        case Role::Spending:
            break;
        case Role::TotalIncome:
            run.write(row.field, run.sum(Role::Income));
            break;
        case Role::TotalSpending:
            run.write(row.field, run.sum(Role::Spending));
            break;
        case Role::NetIncome:
            run.write(row.field, run.difference(fieldWith(Role::TotalIncome), fieldWith(Role::TotalSpending)));
            break;
        case Role::Zakat:
            run.write(row.field, run.zakatOn(fieldWith(Role::NetIncome)));
            break;
        }
    }
    for (std::string &text : t) {
        if (auto formatted = money::formatAmount(text))
            text = std::move(*formatted);
    }
    return run.failedSteps();
}

void clear(FieldTexts &t)
{
    t.fill(std::string());
}

} // namespace telvora::calculator
