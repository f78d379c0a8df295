// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "money/conversions.h"
#include "reference.h"
#include "settings/storedinteger.h"

#include <cfloat>
#include <cstdlib>

namespace {

// The zakat step: 2.5 % of the leading number, exactly, in the money pattern.
void checkZakat(const std::string &text, const std::optional<reference::Decimal> &number)
{
    const auto got = telvora::money::scaledNumberText(text, 25, 3);
    if (!number) {
        // A text without a number counts as zero rather than as a failure, and the result is a
        // plain "0", not "$0.00".
        if (!got || *got != "0")
            std::abort();
        return;
    }
    const auto value = reference::toDouble(*number);
    // The scaling must fail exactly when the number itself is beyond a double, even if 2.5 % of it
    // would fit.
    if (got.has_value() != value.has_value())
        std::abort();
    if (!got)
        return;
    // Formatting both sides compares them to the cent: 1.40 gives 0.035, shown as $0.04.
    const auto shown = telvora::money::formatAmount(*got);
    // A number too small for a double reads as zero.
    const reference::Decimal product = *value == 0 ? reference::Decimal{} : reference::times(*number, 25, 3);
    if (!shown || *shown != reference::money(product))
        std::abort();
}

// The stored setting's reading.
void checkSetting(const std::string &text)
{
    const auto got = telvora::settings::textToInt32(text);
    const auto expected = reference::int32Setting(text);
    if (got.has_value() != expected.has_value() || (got && *got != *expected))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const auto got = telvora::money::textToNumber(text);
    const auto number = reference::leadingNumber(text);
    // Both checks run before the early return below, so texts without a number reach them too.
    checkZakat(text, number);
    checkSetting(text);
    if (!number) {
        if (!got || *got != 0)
            std::abort();
        return 0;
    }
    const auto expected = reference::toDouble(*number);
    if (got.has_value() != expected.has_value())
        std::abort();
    // Below DBL_MIN, the smallest normal double, zero is accepted in place of the tiny value
    // strtod gives.
    if (got && *got != *expected && !(std::fabs(*expected) < DBL_MIN && *got == 0))
        std::abort();
    return 0;
}
