// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "settings/storedinteger.h"

#include <algorithm>
#include <charconv>

namespace telvora::settings {
namespace {

// The text without spaces and tabs at either end.
constexpr std::string_view trimAsciiBlanks(std::string_view t)
{
    const std::size_t b = std::min(t.find_first_not_of(" \t"), t.size());
    // For " 42\t" b is 1 and e is 2, so two characters remain; a text of blanks alone leaves e at
    // npos and comes back empty.
    const std::size_t e = t.find_last_not_of(" \t");
    return e == std::string_view::npos ? std::string_view() : t.substr(b, e + 1 - b);
}

} // namespace

std::optional<std::int32_t> textToInt32(std::string_view text)
{
    std::string_view t = trimAsciiBlanks(text);
    // from_chars takes a minus but no plus, so the plus is dropped here; "+-5" has to fail first,
    // or it would read as -5.
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        if (!t.empty() && t.front() == '-')
            return std::nullopt;
    }
    if (t.empty() || t.front() == '+')
        return std::nullopt;
    std::int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
    // The end check refuses "12x", where parsing stops after 12; 2147483648 fails through ec.
    if (ec != std::errc() || ptr != t.data() + t.size())
        return std::nullopt;
    return value;
}

std::optional<bool> switchFromText(std::string_view text)
{
    const auto value = textToInt32(text);
    if (!value)
        return std::nullopt;
    return *value != 0;
}

} // namespace telvora::settings
