// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "app/commandline.h"
#include "app/screenflow.h"
#include "language/translators.h"
#include "platform/platform.h"
#include "settings/settingsstore.h"
#include "ui/fonts.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {
// How long the end waits for a print's cancel still being asked.
constexpr double kCancelFinishSeconds = 15;

// Why there is nothing to show the windows on, in both languages of the
// line that says so. Names of variables, platforms and displays stay as
// they are written.
struct NoDisplayReason {
    QString malay;
    QString english;
};

NoDisplayReason variableNotSet(const QString &variable)
{
    return {QStringLiteral("pembolehubah %1 tidak ditetapkan").arg(variable),
            QStringLiteral("%1 is not set").arg(variable)};
}

NoDisplayReason notOpened(const telvora::platform::DisplayAttempt &attempt)
{
    using Kind = telvora::platform::DisplayAttempt::Kind;
    switch (attempt.kind) {
    case Kind::PlatformOption:
        return {QStringLiteral("platform \"%1\" tidak dapat dimulakan").arg(attempt.name),
                QStringLiteral("the platform \"%1\" could not be started").arg(attempt.name)};
    case Kind::PlatformVariable:
        return {QStringLiteral("platform \"%1\" (QT_QPA_PLATFORM) tidak dapat dimulakan").arg(attempt.name),
                QStringLiteral("the platform \"%1\" (QT_QPA_PLATFORM) could not be started").arg(attempt.name)};
    case Kind::XDisplay:
        return {QStringLiteral("paparan X \"%1\" (DISPLAY) tidak dapat dibuka").arg(attempt.name),
                QStringLiteral("the X display \"%1\" (DISPLAY) could not be opened").arg(attempt.name)};
    case Kind::WaylandDisplay:
        break;
    }
    return {QStringLiteral("paparan Wayland \"%1\" (WAYLAND_DISPLAY) tidak dapat dibuka").arg(attempt.name),
            QStringLiteral("the Wayland display \"%1\" (WAYLAND_DISPLAY) could not be opened").arg(attempt.name)};
}

NoDisplayReason noScreen(const QString &platform)
{
    return {QStringLiteral("platform \"%1\" tidak mempunyai skrin").arg(platform),
            QStringLiteral("the platform \"%1\" has no screen").arg(platform)};
}

// The line that says there is nothing to show the windows on, and why: in
// Malay, as the rest of the program speaks, then in English for whoever
// reads a log.
void sayNoDisplay(const NoDisplayReason &why)
{
    std::fprintf(stderr,
                 "telvora: tiada paparan untuk menunjukkan tetingkap (%s); "
                 "no display found: %s, so there is nothing to show the windows on\n",
                 qPrintable(why.malay), qPrintable(why.english));
}

// While the application object is made, Qt's messages are held back: when
// no platform can be had (a DISPLAY with no X server behind it, a platform
// that is not there) Qt ends the program with abort(), a core dump and
// advice to reinstall. One plain line and the status 1 say it instead.
// Once the object stands, the messages held go out as Qt would have sent
// them (an X display that failed before Wayland took over).
struct HeldMessage {
    QtMsgType type;
    const char *category;
    QString text;
};
std::vector<HeldMessage> g_held;
NoDisplayReason g_whyNoDisplay;

void holdWhileStarting(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtFatalMsg) {
        sayNoDisplay(g_whyNoDisplay);
        std::_Exit(1);
    }
    g_held.push_back({type, context.category, text});
}

void sendHeldMessages(QtMessageHandler handler)
{
    for (const HeldMessage &m : std::exchange(g_held, {}))
        handler(m.type, QMessageLogContext(nullptr, 0, nullptr, m.category), m.text);
}

} // namespace

int main(int argc, char *argv[])
{
    // First of all: every line written to standard error, Qt's own warnings
    // included, may meet a pipe that nobody reads.
    telvora::platform::ignoreBrokenPipes();
    // The command line is answered on the terminal, with no display (and
    // no window, no hold on the installer) needed; it gives the language.
    std::string language;
    {
        QCoreApplication commandLine(argc, argv);
        const auto settings = telvora::settings::makeUserSettingsStore();
        const auto answer = telvora::app::readCommandLine(QCoreApplication::arguments(), *settings,
                                                          telvora::platform::executableName());
        if (answer.exitStatus)
            return *answer.exitStatus;
        language = answer.language;
    }
    // The installer waits for the program to be closed before it replaces
    // or removes its files.
    telvora::platform::markRunning();
    // Qt would abort with advice to reinstall; one plain line says why.
    if (const auto missing = telvora::platform::missingDisplay(argc, argv)) {
        sayNoDisplay(variableNotSet(missing->where));
        return 1;
    }
    g_whyNoDisplay = notOpened(telvora::platform::displayAttempt(argc, argv));
    telvora::platform::preferX11(argc, argv);
    const QtMessageHandler qtHandler = qInstallMessageHandler(holdWhileStarting);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    // A platform that starts without a screen (the framebuffer's, with no
    // frame buffer to open) would abort at the first window; what it said
    // on the way is of no more use than the line that says why.
    if (QGuiApplication::screens().isEmpty()) {
        g_held.clear();
        sayNoDisplay(noScreen(QGuiApplication::platformName()));
        return 1;
    }
    sendHeldMessages(qtHandler ? qtHandler : qInstallMessageHandler(nullptr));
    // Windows come and go by the program's own rule: it ends when no window
    // of it is open (the splash's closing sequence briefly shows none).
    QApplication::setQuitOnLastWindowClosed(false);
    telvora::platform::endOnTerminationSignals();
    // Registering the faces loads the font database, a cost at start-up; it
    // waits until the splash has been asked for, and still runs before its
    // first paint and before anything measures text.
    QTimer::singleShot(0, [] { telvora::ui::fonts::registerSubstitutes(); });

    const auto settings = telvora::settings::makeUserSettingsStore();
    const telvora::language::Translators translators(language);
    telvora::app::ScreenFlow flow(
        {*settings, {}, telvora::platform::programDirectory(), telvora::platform::executableName()});
    flow.start();
    const int status = QApplication::exec();
    // A print still waiting on the printer when a signal ended the program
    // is left to the process's end; a cancel the printer has yet to confirm
    // is given a little longer first, the windows already gone, so that the
    // job does not stay in the printer's queue.
    if (telvora::platform::workLeftRunning()) {
        telvora::platform::waitForWorkToFinish(kCancelFinishSeconds);
        std::_Exit(status);
    }
    // Windows retired by the last handler are deleted later; the event loop
    // has stopped, so they are deleted here, while the application object
    // they need still exists.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return status;
}
