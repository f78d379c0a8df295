// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "money/conversions.h"
#include "reference.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    if (size < sizeof(double))
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    if (!std::isfinite(value))
        return 0;
    if (value == 0)
        value = 0.0; // one zero: the text of -0 is "-0"
    // The shortest text that reads back as the value, as the library writes
    // it: plain digits, or an exponent ("1e+20", "-1.5e-05").
    char buffer[32];
    const std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
    const auto back = telvora::money::textToNumber(text);
    if (!back || *back != (value == 0 ? 0.0 : value) || std::signbit(*back) != (value < 0))
        std::abort();
    const auto number = reference::patternNumber(text);
    const auto formatted = telvora::money::formatAmount(text);
    if (!number || !formatted || *formatted != reference::money(*number))
        std::abort();
    return 0;
}
