// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// The command line, read before any window and before a display is asked
// for: --help and --version are answered on the terminal, a mistake is told
// there, and --language (else the Language setting, else Malay) gives the
// language of the run. Qt's own options (-platform, -display, -style, ...)
// pass through to the application object.

#include "settings/settingsstore.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

namespace telvora::app {

struct CommandLineAnswer {
    std::string language;          // the code the windows speak in
    std::optional<int> exitStatus; // answered on the terminal: the program ends with it
};

// Needs the application object (a QCoreApplication is enough); writes the
// answers to standard output and the mistakes to standard error.
CommandLineAnswer readCommandLine(const QStringList &arguments, settings::SettingsStore &settings,
                                  const QString &executableName);

// What a mistake on the command line ends with, as getopt's users do.
inline constexpr int kUsageStatus = 2;

} // namespace telvora::app
