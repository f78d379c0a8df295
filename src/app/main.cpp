// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "app/screenflow.h"
#include "platform/platform.h"
#include "settings/settingsstore.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    // First of all: every line written to standard error, Qt's own warnings
    // included, may meet a pipe that nobody reads.
    telvora::platform::ignoreBrokenPipes();
    // Qt would abort with advice to reinstall; one plain line says why.
    if (const auto missing = telvora::platform::missingDisplay(argc, argv)) {
        std::fprintf(stderr, "telvora: no display found: %s is not set, so there is nothing to show the windows on\n",
                     qPrintable(missing->where));
        return 1;
    }
    telvora::platform::preferX11(argc, argv);
    QApplication app(argc, argv);
    // Windows come and go by the program's own rule: it ends when no window
    // of it is open (the splash's closing sequence briefly shows none).
    QApplication::setQuitOnLastWindowClosed(false);
    telvora::platform::endOnTerminationSignals();
    // Registering the faces loads the font database, a cost at start-up; it
    // waits until the splash has been asked for, and still runs before its
    // first paint and before anything measures text.
    QTimer::singleShot(0, [] { telvora::ui::fonts::registerSubstitutes(); });

    const auto settings = telvora::settings::makeUserSettingsStore();
    telvora::app::ScreenFlow flow(
        {*settings, {}, telvora::platform::programDirectory(), telvora::platform::executableName()});
    flow.start();
    const int status = QApplication::exec();
    // A print still waiting on the printer when a signal ended the program
    // is left to the process's end.
    if (telvora::platform::workLeftRunning())
        std::_Exit(status);
    // Windows retired by the last handler are deleted later; the event loop
    // has stopped, so they are deleted here, while the application object
    // they need still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
