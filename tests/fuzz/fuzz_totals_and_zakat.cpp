// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

// "Kira" over the input fields' texts (the input split at newlines, one a
// field in the order of the table of fields) against the reference: each amount read as the cents the money pattern
// shows, the totals by long addition, the zakat as 25 / 1000 of the net income.

#include "calculator/computation.h"
#include "reference.h"

#include <cstdlib>
#include <optional>

namespace {

using telvora::calculator::Field;
using telvora::calculator::field;
using telvora::calculator::FieldTexts;

// The cents an input counts; nullopt beyond a double's range.
std::optional<reference::Cents> amount(const std::string &text)
{
    const auto number = reference::leadingNumber(text);
    if (!number)
        return reference::Cents{};
    if (!reference::toDouble(*number))
        return std::nullopt;
    return reference::centsShown(*number);
}

std::optional<reference::Cents> fitting(const std::optional<reference::Cents> &c)
{
    if (!c || !reference::toDouble(reference::decimalOf(*c)))
        return std::nullopt;
    return c;
}

std::string shown(const std::optional<reference::Cents> &c)
{
    return c ? reference::money(reference::decimalOf(*c)) : ""; // a failed step is left empty
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    using telvora::calculator::fieldWith;
    using telvora::calculator::isResult;
    using telvora::calculator::kFields;
    using telvora::calculator::Role;
    const std::string input(reinterpret_cast<const char *>(data), size);
    FieldTexts texts;
    texts.fill(" ");
    std::size_t from = 0;
    for (const auto &row : kFields) {
        if (isResult(row.role))
            continue;
        const std::size_t to = std::min(input.find('\n', from), input.size());
        field(texts, row.field) = from < input.size() ? input.substr(from, to - from) : "";
        from = to + 1;
    }
    const FieldTexts before = texts;
    const auto failed = telvora::calculator::compute(texts);

    auto total = [&](Role inputs) -> std::optional<reference::Cents> {
        reference::Cents sum;
        for (const auto &row : kFields) {
            if (row.role != inputs)
                continue;
            const auto a = amount(field(before, row.field));
            if (!a)
                return std::nullopt;
            sum = reference::add(sum, *a);
        }
        return fitting(sum);
    };
    const auto a = total(Role::Income);
    const auto b = total(Role::Spending);
    const auto c = a && b ? fitting(reference::add(*a, reference::negate(*b))) : std::nullopt;
    std::string zakat;
    if (c)
        zakat = reference::money(reference::times(reference::decimalOf(*c), 25, 3));
    const struct {
        Role role;
        std::string text;
        bool fails;
    } results[] = {{Role::TotalIncome, shown(a), !a},
                   {Role::TotalSpending, shown(b), !b},
                   {Role::NetIncome, shown(c), !c},
                   {Role::Zakat, zakat, !c}};
    for (const auto &r : results) {
        const Field f = fieldWith(r.role);
        if (field(texts, f) != r.text || failed.test(static_cast<std::size_t>(f)) != r.fails)
            std::abort();
    }
    for (const auto &row : kFields) {
        if (isResult(row.role))
            continue;
        const auto k = static_cast<std::size_t>(row.field);
        if (failed.test(k))
            std::abort();
        const auto number = reference::patternNumber(before[k]);
        const bool formats = number && reference::toDouble(*number);
        if (texts[k] != (formats ? reference::money(*number) : before[k]))
            std::abort();
    }
    // What is shown counts as itself.
    FieldTexts again = texts;
    if (telvora::calculator::compute(again) != failed || again != texts)
        std::abort();
    return 0;
}
