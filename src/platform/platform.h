// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// What differs between the desktops the program runs on, apart from the
// settings store, the faces and the printer (each in its own room).

#include "base/failure.h"

#include <QString>
#include <Qt>

#include <optional>

class QWidget;

namespace telvora::platform {

// Keeps a window's button off the task bar. Call before the window is first
// shown.
void hideFromTaskbar(QWidget *window);

// The type of a small window of the program's own that has no task-bar
// button and takes the keyboard as it comes up: a tool window, except on
// Windows, where Qt shows a tool window without activating it (so its menu
// would not answer F10 or Alt before a click); there it is a plain window,
// to which hideFromTaskbar() gives the tool window's style.
Qt::WindowType toolWindowType();

// Asks the window manager for a thin border and nothing else on the window
// (no caption bar, no buttons). Call once the window is shown: Qt sets its
// own hints as it maps the window.
void decorateWithBorderOnly(QWidget *window);

// Whether a file is chosen in the system's own dialog (Windows) rather than
// in Qt's, which speaks the program's language.
bool systemFileDialogs();

// Gives a window with an empty caption an empty title at the window manager
// too (Qt would name it after the application). Call before the first show.
void sendEmptyTitle(QWidget *window);

// The directory of the running executable with symlinks resolved (with '/'
// between its names, as Qt writes paths), and the executable's name without
// extension.
QString programDirectory();
QString executableName();

// Before the application object exists: no display to show the windows on
// fails, naming the variable that is not set (main() says so on the
// terminal); Qt's own -platform option and QT_QPA_PLATFORM choose another
// platform and skip the check.
std::optional<base::Failure> missingDisplay(int argc, char **argv);
// What the application object is to open, for telling why it found no
// display after all: the platform the user chose (by Qt's -platform option
// or by QT_QPA_PLATFORM), else the X display DISPLAY names, else the
// Wayland display WAYLAND_DISPLAY names. `name` is the platform's or the
// display's.
struct DisplayAttempt {
    enum class Kind { PlatformOption, PlatformVariable, XDisplay, WaylandDisplay };
    Kind kind;
    QString name;
};
DisplayAttempt displayAttempt(int argc, char **argv);

// Ends the program as its last window closing would (the event loop
// returns and everything is released) on SIGTERM, SIGINT and SIGHUP. Call
// once the application object exists.
void endOnTerminationSignals();
// Whether such a signal has come: the program is ending, and starts no
// new work (no print job).
bool ending();
// Work that a thread of the program's still does as it ends is left to end
// with the process; main() then ends at once, without taking down what that
// thread may still use.
void leaveWorkRunning();
bool workLeftRunning();
// Work that the program's end waits for, a bounded time, once its windows
// are gone: a print's cancel the printer has yet to confirm, which would
// otherwise leave the job in the printer's queue.
void beginWorkToFinish();
void endWorkToFinish();
void waitForWorkToFinish(double seconds);
// On Windows, marks the program as running in the user's session for as
// long as the process lives (a named mutex, "Local\org.example.Telvora.running",
// which Windows releases as the process ends): the installer and the
// uninstaller look for it and ask the user to close the program before they
// touch its files. Call once, first thing in main().
void markRunning();
// A write to a closed pipe (standard error read by nobody any more) fails
// quietly instead of ending the program.
void ignoreBrokenPipes();
// Before the program's first word on standard output or error: on
// Windows, where the program has no console of its own, a console it was
// started from takes what is not redirected elsewhere; nothing elsewhere.
void useStartingTerminal();

// Before the application object exists: where an X display is at hand and
// the user chose no platform (QT_QPA_PLATFORM, -platform), the program runs
// on X (through XWayland in a Wayland session), where its windows keep their
// places; a Wayland client cannot place its windows. Wayland alone is used
// as it is.
void preferX11(int argc, char **argv);

} // namespace telvora::platform
