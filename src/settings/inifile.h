// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// One value in the bytes of an INI file, read as Qt's INI settings read
// it: "[Section]" lines (blanks inside the brackets, an unclosed name),
// "key=value" lines with the key's special characters written as %XX, the
// value's quotes, escapes (\x30, \060, ...), a '\' that continues it on the
// next line, "@ByteArray(...)" and "@Variant(...)" (a number or a string
// in Qt's binary form), a byte-order mark where a name starts, blank lines
// and ";" comments. The bytes need not be valid UTF-8; whatever the file
// holds beside the value is kept byte for byte.

#include <optional>
#include <string>
#include <string_view>

namespace telvora::settings::ini {

// The value of `key` in `section` (both as plain text) as its text; a list
// reads as its items joined by ','. The last one when the key stands twice.
// nullopt when Qt would find no such key.
std::optional<std::string> value(std::string_view file, std::string_view section, std::string_view key);

// The file with `key` in `section` set to `value` (plain text without
// line ends or quotes to escape): the key's last line rewritten, or the key
// added at the end of its section, or the section added at the end of the
// file. Nothing else changes.
std::string withValue(std::string_view file, std::string_view section, std::string_view key, std::string_view value);

} // namespace telvora::settings::ini
