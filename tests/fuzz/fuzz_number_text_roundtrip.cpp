// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "money/conversions.h"
#include "reference.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <regex>

extern "C" int LLVMFuzzerTestOneInput(const unsigned char *data, std::size_t size)
{
    if (size < sizeof(double))
        return 0;
    double value;
    std::memcpy(&value, data, sizeof value);
    const auto text = telvora::money::numberToText(value);
    if (!std::isfinite(value)) {
        if (text)
            std::abort();
        return 0;
    }
    static const std::regex plain(R"(^-?(0|[1-9][0-9]*)(\.[0-9]*[1-9])?$)");
    static const std::regex exponent(R"(^-?[1-9](\.[0-9]*[1-9])?E[+-][0-9]{2,3}$)");
    if (!text || !(std::regex_match(*text, plain) || std::regex_match(*text, exponent)))
        std::abort();
    const auto back = telvora::money::textToNumber(*text);
    if (!back || *back != (value == 0 ? 0.0 : value) || std::signbit(*back) != (value < 0))
        std::abort();
    const auto number = reference::patternNumber(*text);
    const auto formatted = telvora::money::formatAmount(*text);
    if (!number || !formatted || *formatted != reference::money(*number))
        std::abort();
    return 0;
}
