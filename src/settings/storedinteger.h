// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace telvora::settings {

// A stored value read as a 32-bit signed integer from decimal text:
// optional spaces or tabs around, optional sign, digits. Anything else, or a
// value out of range, gives nullopt.
std::optional<std::int32_t> textToInt32(std::string_view text);

// A stored switch, read as such an integer: 0 is off, any other number on;
// nullopt when the text is no such number.
std::optional<bool> switchFromText(std::string_view text);

} // namespace telvora::settings
