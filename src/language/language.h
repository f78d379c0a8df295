// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// The languages the program speaks and the one it speaks this run. Malay is
// the source language: every text in the code is Malay (or the English the
// tip window has always shown), and another language is a translation file
// (translations/telvora_CODE.ts) plus its row in kLanguages. The language
// is the user's choice, never the system locale's guess.

#include <optional>
#include <string>
#include <string_view>

namespace telvora::language {

struct LanguageRow {
    std::string_view code; // as --language and the Language setting give it
    std::string_view name; // in the language itself, for --help
};

// The source language first.
inline constexpr LanguageRow kLanguages[] = {
    {"ms", "Bahasa Melayu"},
    {"en", "English"},
};

inline constexpr std::string_view kSourceLanguage = kLanguages[0].code;

// The row of a language by its code ("en", "EN", " en "), or none for a code
// the program has no words for.
std::optional<LanguageRow> languageCalled(std::string_view code);

// The language of a run: the command line's choice, else the setting's,
// else Malay. A choice that names no language of the program is kept in
// `unknown`, to be told, and Malay is used.
struct LanguageChoice {
    std::string_view code;
    std::optional<std::string> unknown;
};
LanguageChoice chooseLanguage(std::optional<std::string_view> commandLine, std::string_view setting);

} // namespace telvora::language
