// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include "forms.h"

#include <functional>
#include <memory>

namespace telvora {

class SettingsStore;
class Printer;

// The program's windows and how they follow one another: the splash, then
// the calculator (with the tip window in front), then the thank-you window.
class Program final {
public:
    struct Services {
        SettingsStore &settings;
        // Makes the printer for one job; the system's default printer if unset.
        std::function<std::unique_ptr<Printer>()> printer;
        QString programDirectory;
        QString executableName;
    };

    explicit Program(Services services);
    Q_DISABLE_COPY_MOVE(Program)

    Forms &forms() { return m_forms; }
    // What the runtime does at start: load and show the splash.
    void start();

    // The splash's closing sequence.
    void closeSplash();
    // "Keluar" on the calculator.
    void leaveCalculator();

private:
    void defineForms();

    Services m_services;
    bool m_toldSettingNotKept = false; // once a run
    Forms m_forms;
};

} // namespace telvora
