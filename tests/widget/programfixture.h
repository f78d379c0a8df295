// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// The whole program for the tests that link it: its windows and sequences
// over a given settings store, the system's printer unless one is given.

#include "app/screenflow.h"

#include <QDir>

#include <memory>

namespace telvora::testing {

inline std::unique_ptr<app::ScreenFlow> makeProgram(settings::SettingsStore &settings,
                                                    std::function<std::unique_ptr<printing::Printer>()> printer = {},
                                                    const QString &programDirectory = QDir::tempPath())
{
    return std::make_unique<app::ScreenFlow>(
        app::ScreenFlow::Services{settings, std::move(printer), programDirectory, QStringLiteral("telvora")});
}

} // namespace telvora::testing
