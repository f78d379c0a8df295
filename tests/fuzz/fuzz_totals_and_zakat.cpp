// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

// "Kira" over ten input texts (the input split at newlines) against the
// reference: each amount read as the cents the money pattern shows, the
// totals by long addition, the zakat as 25 / 1000 of the net income.

#include "calculator/computation.h"
#include "reference.h"

#include <cstdlib>
#include <optional>

namespace {

using telvora::calculator::Field;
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
    const std::string input(reinterpret_cast<const char *>(data), size);
    FieldTexts texts;
    texts.fill(" ");
    std::size_t from = 0;
    for (std::size_t k = 0; k < 10; ++k) {
        const std::size_t to = std::min(input.find('\n', from), input.size());
        texts[k] = from < input.size() ? input.substr(from, to - from) : "";
        from = to + 1;
    }
    const FieldTexts before = texts;
    const auto failed = telvora::calculator::compute(texts);

    auto total = [&](std::size_t first, std::size_t last) -> std::optional<reference::Cents> {
        reference::Cents sum;
        for (std::size_t k = first; k < last; ++k) {
            const auto a = amount(before[k]);
            if (!a)
                return std::nullopt;
            sum = reference::add(sum, *a);
        }
        return fitting(sum);
    };
    const auto a = total(0, 3);
    const auto b = total(3, 10);
    const auto c = a && b ? fitting(reference::add(*a, reference::negate(*b))) : std::nullopt;
    std::string zakat;
    if (c)
        zakat = reference::money(reference::times(reference::decimalOf(*c), 25, 3));
    const std::string expected[] = {shown(a), shown(b), shown(c), zakat};
    const bool fails[] = {!a, !b, !c, !c};
    for (std::size_t k = 0; k < 4; ++k)
        if (texts[10 + k] != expected[k] || failed.test(10 + k) != fails[k])
            std::abort();
    for (std::size_t k = 0; k < 10; ++k)
        if (failed.test(k))
            std::abort();
    for (std::size_t k = 0; k < 10; ++k) {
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
