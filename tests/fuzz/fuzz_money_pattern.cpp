// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "money/conversions.h"
#include "reference.h"

#include <cstdlib>

// Compares formatAmount() with the reference on arbitrary bytes: text outside the money pattern
// must come back unchanged, a number beyond a double must give no value, and other numbers the
// amount rounded to cents.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const auto got = telvora::money::formatAmount(text);
    const auto number = reference::patternNumber(text);
    if (!number) {
        if (!got || *got != text)
            std::abort();
        return 0;
    }
    if (!reference::toDouble(*number)) {
        if (got)
            std::abort();
        return 0;
    }
    if (!got || *got != reference::money(*number))
        std::abort();
    // What the pattern writes reads back as the amount shown.
    const auto back = telvora::money::textToNumber(*got);
    // The rounded text is the yardstick, not the input: 2.675 shows as $2.68 and must read back as
    // 2.68.
    const auto shown = reference::leadingNumber(*got);
    if (!back || !shown || *back != *reference::toDouble(*shown))
        std::abort();
    return 0;
}
