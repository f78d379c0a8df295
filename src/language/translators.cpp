// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "language/translators.h"

#include "language/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace telvora::language {

namespace {

// Where the build puts the compiled translations (translations/*.ts).
const QString kResourceFolder = QStringLiteral(":/telvora/translations");

} // namespace

Translators::Translators(std::string_view code)
{
    const QString name = QString::fromUtf8(code.data(), static_cast<qsizetype>(code.size()));
    m_programTranslated = code == kSourceLanguage || install(QStringLiteral("telvora_") + name, kResourceFolder);
    // Qt's own words are English: another language takes the project's
    // translation of the ones the program shows, else Qt's.
    if (name != QLatin1String("en") && !install(QStringLiteral("qtbase_") + name, kResourceFolder))
        install(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

Translators::~Translators()
{
    for (const auto &translator : m_installed)
        QCoreApplication::removeTranslator(translator.get());
}

bool Translators::install(const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(name, folder) || !QCoreApplication::installTranslator(translator.get()))
        return false;
    m_installed.push_back(std::move(translator));
    return true;
}

std::string translatedWords(const char *context, const char *malay)
{
    return QCoreApplication::translate(context, malay).toStdString();
}

QString languageSetting(settings::SettingsStore &store, const QString &executableName)
{
    return store.get(executableName, QStringLiteral("Options"), QStringLiteral("Language"), QString());
}

} // namespace telvora::language
