// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "conversions.h"
#include "reference.h"

#include <cfloat>
#include <cstdlib>

// Compares textToNumber() with the reference on arbitrary bytes: a text without a leading number
// must read as zero, and overflow must give no value.
extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const auto got = telvora::conv::textToNumber(text);
    const auto number = reference::leadingNumber(text);
    if (!number) {
        if (!got || *got != 0)
            std::abort();
        return 0;
    }
    const auto expected = reference::toDouble(*number);
    if (got.has_value() != expected.has_value())
        std::abort();
    // The result must equal strtod's exactly, except that a subnormal may read as zero.
    if (got && *got != *expected && !(std::fabs(*expected) < DBL_MIN && *got == 0))
        std::abort();
    return 0;
}
