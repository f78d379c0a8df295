// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "language/language.h"

#include <algorithm>
#include <cctype>

namespace telvora::language {

namespace {

// The result is a view into the caller's text, empty when that is all blanks.
std::string_view trimmed(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    // Texts of different lengths are never equal. std::tolower is undefined for negative values,
    // hence the casts for bytes above 127.
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

} // namespace

std::optional<LanguageRow> languageCalled(std::string_view code)
{
    code = trimmed(code);
    for (const LanguageRow &row : kLanguages)
        if (sameIgnoringCase(row.code, code))
            return row;
    return std::nullopt;
}

LanguageChoice chooseLanguage(std::optional<std::string_view> commandLine, std::string_view setting)
{
    const std::string_view asked = commandLine ? *commandLine : setting;
    // A blank setting counts as no choice, but an empty code on the command line goes on and ends
    // up in `unknown`.
    if (!commandLine && trimmed(setting).empty())
        return {kSourceLanguage, std::nullopt};
    // The row's own spelling is returned, "en" for " EN ", since Translators compares the code
    // exactly and builds file names from it.
    if (const auto row = languageCalled(asked))
        return {row->code, std::nullopt};
    return {kSourceLanguage, std::string(asked)};
}

} // namespace telvora::language
