// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWidget>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <utility>

#if defined(TELVORA_HAVE_XCB)
#include <xcb/xcb.h>
#endif

#if defined(Q_OS_WIN)
#include <windows.h>
#endif

#if !defined(Q_OS_WIN)
#include <QSocketNotifier>

#include <atomic>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace telvora::platform {

#if defined(Q_OS_WIN)
namespace {
// The window's handle on the Windows platform, or none on another one
// (offscreen).
HWND nativeWindow(QWidget *window)
{
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return nullptr;
    return reinterpret_cast<HWND>(window->winId());
}
} // namespace
#endif

#if defined(TELVORA_HAVE_XCB)
namespace {
xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    const auto cookie = xcb_intern_atom(c, 0, static_cast<uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    free(reply);
    return atom;
}

// The X connection, or nullptr on another platform (offscreen, Wayland).
xcb_connection_t *x11Connection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}
} // namespace
#endif

void hideFromTaskbar(QWidget *window)
{
#if defined(TELVORA_HAVE_XCB)
    xcb_connection_t *c = x11Connection();
    if (!c)
        return;
    // Qt merges its own states into what the unmapped window already holds
    // when it maps it, so the hint set here survives the first show.
    const auto id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t state = internAtom(c, "_NET_WM_STATE");
    const xcb_atom_t skip[] = {internAtom(c, "_NET_WM_STATE_SKIP_TASKBAR"), internAtom(c, "_NET_WM_STATE_SKIP_PAGER")};
    xcb_change_property(c, XCB_PROP_MODE_APPEND, id, state, XCB_ATOM_ATOM, 32, 2, skip);
    xcb_flush(c);
#elif defined(Q_OS_WIN)
    // A tool window has no task-bar button; the style is taken when the
    // window is first shown.
    const HWND hwnd = nativeWindow(window);
    if (!hwnd)
        return;
    const LONG_PTR style = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    SetWindowLongPtrW(hwnd, GWL_EXSTYLE, (style | WS_EX_TOOLWINDOW) & ~static_cast<LONG_PTR>(WS_EX_APPWINDOW));
#else
    Q_UNUSED(window);
#endif
}

Qt::WindowType toolWindowType()
{
#if defined(Q_OS_WIN)
    return Qt::Window;
#else
    return Qt::Tool;
#endif
}

bool systemFileDialogs()
{
#if defined(Q_OS_WIN)
    return true;
#else
    return false;
#endif
}

void decorateWithBorderOnly(QWidget *window)
{
#if defined(TELVORA_HAVE_XCB)
    xcb_connection_t *c = x11Connection();
    if (!c)
        return;
    // Motif window-manager hints: flags, functions, decorations, input mode,
    // status; the flag 2 says the decorations are given, decoration 2 is the
    // border.
    const uint32_t hints[5] = {2, 0, 2, 0, 0};
    const xcb_atom_t motif = internAtom(c, "_MOTIF_WM_HINTS");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()), motif, motif, 32, 5,
                        hints);
    xcb_flush(c);
#else
    // Windows: a window without a caption bar keeps its thin border.
    Q_UNUSED(window);
#endif
}

void sendEmptyTitle(QWidget *window)
{
#if defined(TELVORA_HAVE_XCB)
    xcb_connection_t *c = x11Connection();
    if (!c)
        return;
    const auto id = static_cast<xcb_window_t>(window->winId());
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, "");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, internAtom(c, "_NET_WM_NAME"), internAtom(c, "UTF8_STRING"), 8, 0,
                        "");
    xcb_flush(c);
#elif defined(Q_OS_WIN)
    // Qt names a window without a title after the program when it makes it.
    if (const HWND hwnd = nativeWindow(window))
        SetWindowTextW(hwnd, L"");
#else
    Q_UNUSED(window);
#endif
}

QString programDirectory()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
}

QString executableName()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

#if !defined(Q_OS_WIN)
namespace {
bool platformChosen(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return true;
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}
} // namespace
#endif

void preferX11(int argc, char **argv)
{
#if defined(TELVORA_HAVE_XCB)
    if (!platformChosen(argc, argv) && !qEnvironmentVariableIsEmpty("DISPLAY")
        && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland"); // Wayland if the X display fails
#else
    Q_UNUSED(argc);
    Q_UNUSED(argv);
#endif
}

DisplayAttempt displayAttempt(int argc, char **argv)
{
    using Kind = DisplayAttempt::Kind;
    for (int i = 1; i + 1 < argc; ++i)
        if (qstrcmp(argv[i], "-platform") == 0 || qstrcmp(argv[i], "--platform") == 0)
            return {Kind::PlatformOption, QString::fromLocal8Bit(argv[i + 1])};
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return {Kind::PlatformVariable, qEnvironmentVariable("QT_QPA_PLATFORM")};
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return {Kind::XDisplay, qEnvironmentVariable("DISPLAY")};
    return {Kind::WaylandDisplay, qEnvironmentVariable("WAYLAND_DISPLAY")};
}

std::optional<base::Failure> missingDisplay(int argc, char **argv)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    return std::nullopt;
#else
    if (platformChosen(argc, argv) || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return std::nullopt;
    return base::Failure{base::Failure::Kind::NoDisplay, QStringLiteral("DISPLAY")};
#endif
}

namespace {
std::atomic<bool> g_ending{false};
std::atomic<bool> g_workLeftRunning{false};
} // namespace

bool ending()
{
    return g_ending;
}

void leaveWorkRunning()
{
    g_workLeftRunning = true;
}

bool workLeftRunning()
{
    return g_workLeftRunning;
}

namespace {
std::mutex g_toFinishLock;
std::condition_variable g_toFinishDone;
int g_toFinish = 0;
} // namespace

void beginWorkToFinish()
{
    const std::lock_guard lock(g_toFinishLock);
    ++g_toFinish;
}

void endWorkToFinish()
{
    {
        const std::lock_guard lock(g_toFinishLock);
        --g_toFinish;
    }
    g_toFinishDone.notify_all();
}

void waitForWorkToFinish(double seconds)
{
    std::unique_lock lock(g_toFinishLock);
    g_toFinishDone.wait_for(lock, std::chrono::duration<double>(seconds), [] { return g_toFinish == 0; });
}

#if !defined(Q_OS_WIN)
namespace {
// The handler only writes a byte; the event loop reads it and ends.
int g_signalPipe[2] = {-1, -1};

void onTerminationSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(g_signalPipe[1], &byte, 1);
}
} // namespace
#endif

void endOnTerminationSignals()
{
#if !defined(Q_OS_WIN)
    if (g_signalPipe[0] >= 0 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, g_signalPipe) != 0)
        return;
    ::fcntl(g_signalPipe[1], F_SETFL, O_NONBLOCK);
    auto *notifier = new QSocketNotifier(g_signalPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier] {
        char byte = 0;
        [[maybe_unused]] const auto got = ::read(g_signalPipe[0], &byte, 1);
        notifier->setEnabled(false);
        g_ending = true;
        // exit(), not quit(): quit() first asks every window to close, and a
        // window that refuses (the tip window) would keep the program on.
        QCoreApplication::exit(0);
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(sig, &action, nullptr);
#endif
}

void markRunning()
{
#if defined(Q_OS_WIN)
    // Never closed: the handle goes with the process, whichever way it ends.
    // The installer's script (packaging/windows/NSIS.template.in) names the
    // same mutex.
    static const HANDLE mark = CreateMutexW(nullptr, FALSE, L"Local\\org.example.Telvora.running");
    Q_UNUSED(mark);
#endif
}

void useStartingTerminal()
{
#if defined(Q_OS_WIN)
    static bool done = false;
    if (std::exchange(done, true))
        return;
    const auto missing = [](DWORD which) {
        const HANDLE handle = GetStdHandle(which);
        return handle == nullptr || handle == INVALID_HANDLE_VALUE;
    };
    const bool noOutput = missing(STD_OUTPUT_HANDLE);
    const bool noError = missing(STD_ERROR_HANDLE);
    if ((noOutput || noError) && AttachConsole(ATTACH_PARENT_PROCESS)) {
        FILE *reopened = nullptr;
        if (noOutput)
            freopen_s(&reopened, "CONOUT$", "w", stdout);
        if (noError)
            freopen_s(&reopened, "CONOUT$", "w", stderr);
    }
#endif
}

void ignoreBrokenPipes()
{
#if !defined(Q_OS_WIN)
    ::signal(SIGPIPE, SIG_IGN);
#endif
}

} // namespace telvora::platform
