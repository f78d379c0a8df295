// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <string>
#include <string_view>

// Names for the rows of a case table, as GoogleTest wants them (letters,
// digits and '_', unique in the table) and as CTest lists them: the same in
// every build, and selectable with `ctest -R` as printed.
namespace casenames {

// A text as a name that reads as the text: runs of letters and digits as
// they are, every other character spelled out, all joined by '_'
// ("$1,234.5" is dollar_1_comma_234_point_5, "" is empty, a byte outside
// ASCII xC2).
inline std::string spelled(std::string_view text)
{
    if (text.empty())
        return "empty";
    std::string name;
    bool inWord = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool alnum = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
        if (alnum && inWord) {
            name += c;
            continue;
        }
        if (!name.empty())
            name += '_';
        inWord = alnum;
        if (alnum) {
            name += c;
            continue;
        }
        switch (c) {
        case ' ':
            name += "blank";
            break;
        case '\t':
            name += "tab";
            break;
        case '\r':
            name += "cr";
            break;
        case '\n':
            name += "lf";
            break;
        case '$':
            name += "dollar";
            break;
        case '.':
            name += "point";
            break;
        case ',':
            name += "comma";
            break;
        case '-':
            name += "minus";
            break;
        case '+':
            name += "plus";
            break;
        default: {
            static constexpr char kHex[] = "0123456789ABCDEF";
            name += 'x';
            name += kHex[byte >> 4];
            name += kHex[byte & 15];
        }
        }
    }
    return name;
}

// A sentence as a name: its words joined by '_' ("a two-byte character"
// is a_two_byte_character).
inline std::string sentence(std::string_view text)
{
    std::string name;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool alnum = (byte >= '0' && byte <= '9') || (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
        if (alnum)
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

} // namespace casenames
