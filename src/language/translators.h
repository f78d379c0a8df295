// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include "settings/settingsstore.h"

#include <QString>
#include <QTranslator>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace telvora::language {

// The translations of one language installed in the running application for
// as long as this object lives: the program's own words (none for Malay, the
// source language) and Qt's (its dialogs, its command-line help), from the
// program's resources or, for Qt's, from Qt's own translations. Windows made
// while it lives speak the language.
class Translators final {
public:
    explicit Translators(std::string_view code);
    ~Translators();
    Q_DISABLE_COPY_MOVE(Translators)

    // Whether the program's own words are there in the language (always for
    // the source language).
    bool programTranslated() const { return m_programTranslated; }

private:
    bool install(const QString &name, const QString &folder);

    std::vector<std::unique_ptr<QTranslator>> m_installed;
    bool m_programTranslated = false;
};

// A text of the program's in the language installed: its Malay source, in
// the context lupdate files it under, translated (as the statement's words).
std::string translatedWords(const char *context, const char *malay);

// The language setting: Language in [Options], "ms" or "en"; empty when the
// user never chose.
QString languageSetting(settings::SettingsStore &store, const QString &executableName);

} // namespace telvora::language
