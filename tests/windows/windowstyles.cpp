// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

// What Windows itself holds of a program's top-level windows, as a tool
// that inspects windows reads it: each visible window's styles, owner,
// client size, whether it is the foreground (active) window, and text,
// printed once for every state it is seen in, until a window with the given
// text is the active one or the time is up.
//   windowstyles.exe SECONDS PROGRAM.exe LAST-TEXT
// Prints lines
//   "style=XXXXXXXX exstyle=XXXXXXXX owner=0|1 active=0|1 size=WxH text=..."
// (the text in UTF-8) after a first line "ready" (it is looking), and exits 0
// once LAST-TEXT was active, else 1.
//   windowstyles.exe --controls TEXT
// Prints the controls of every visible top-level window whose text is TEXT,
// as a screen reader names them ("window=N class=Button text=&Ya", N
// telling the windows apart), and exits 0, or 1 when there is none.

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

std::wstring widen(const char *text)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, text, -1, nullptr, 0);
    std::wstring out(static_cast<size_t>(n > 0 ? n - 1 : 0), L'\0');
    if (n > 1)
        MultiByteToWideChar(CP_UTF8, 0, text, -1, out.data(), n);
    return out;
}

std::string narrow(const std::wstring &text)
{
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<size_t>(n > 0 ? n - 1 : 0), '\0');
    if (n > 1)
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), n, nullptr, nullptr);
    return out;
}

bool endsWithNoCase(const std::wstring &text, const std::wstring &end)
{
    return text.size() >= end.size() && _wcsicmp(text.c_str() + (text.size() - end.size()), end.c_str()) == 0;
}

struct Search {
    std::wstring program;
    std::vector<std::wstring> activeTexts;
    std::vector<std::string> lines;
};

BOOL CALLBACK visit(HWND hwnd, LPARAM param)
{
    auto &search = *reinterpret_cast<Search *>(param);
    if (!IsWindowVisible(hwnd))
        return TRUE;
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
    if (!process)
        return TRUE;
    wchar_t image[MAX_PATH];
    DWORD length = MAX_PATH;
    const bool named = QueryFullProcessImageNameW(process, 0, image, &length) != 0;
    CloseHandle(process);
    if (!named || !endsWithNoCase(std::wstring(image, length), search.program))
        return TRUE;
    wchar_t text[512] = {};
    GetWindowTextW(hwnd, text, 512);
    RECT client{};
    GetClientRect(hwnd, &client);
    char line[800];
    const bool active = GetForegroundWindow() == hwnd;
    std::snprintf(line, sizeof line, "style=%08lx exstyle=%08lx owner=%d active=%d size=%ldx%ld text=%s",
                  static_cast<unsigned long>(GetWindowLongPtrW(hwnd, GWL_STYLE)),
                  static_cast<unsigned long>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE)), GetWindow(hwnd, GW_OWNER) ? 1 : 0,
                  active ? 1 : 0, client.right - client.left, client.bottom - client.top, narrow(text).c_str());
    search.lines.emplace_back(line);
    if (active)
        search.activeTexts.emplace_back(text);
    return TRUE;
}

struct Controls {
    std::wstring text;
    int windows = 0;
};

BOOL CALLBACK printControl(HWND hwnd, LPARAM param)
{
    wchar_t name[64] = {};
    wchar_t text[512] = {};
    GetClassNameW(hwnd, name, 64);
    GetWindowTextW(hwnd, text, 512);
    for (wchar_t &c : text)
        if (c == L'\r' || c == L'\n')
            c = L' ';
    std::printf("window=%d class=%s text=%s\n", static_cast<int>(param), narrow(name).c_str(), narrow(text).c_str());
    return TRUE;
}

BOOL CALLBACK visitTitled(HWND hwnd, LPARAM param)
{
    auto &controls = *reinterpret_cast<Controls *>(param);
    wchar_t text[512] = {};
    GetWindowTextW(hwnd, text, 512);
    if (!IsWindowVisible(hwnd) || controls.text != text)
        return TRUE;
    EnumChildWindows(hwnd, printControl, controls.windows++);
    return TRUE;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::string(argv[1]) == "--controls") {
        Controls controls{widen(argv[2])};
        EnumWindows(visitTitled, reinterpret_cast<LPARAM>(&controls));
        std::fflush(stdout);
        return controls.windows > 0 ? 0 : 1;
    }
    if (argc != 4) {
        std::fprintf(stderr, "usage: windowstyles.exe SECONDS PROGRAM.exe LAST-TEXT\n");
        return 2;
    }
    const DWORD until = GetTickCount() + static_cast<DWORD>(std::atoi(argv[1])) * 1000;
    const std::wstring last = widen(argv[3]);
    std::set<std::string> printed;
    while (static_cast<LONG>(until - GetTickCount()) > 0) {
        Search search{L"\\" + widen(argv[2]), {}, {}};
        EnumWindows(visit, reinterpret_cast<LPARAM>(&search));
        if (printed.insert("ready").second) { // the first look is done: the caller may start the program
            std::printf("ready\n");
            std::fflush(stdout);
        }
        for (const std::string &line : search.lines) {
            if (printed.insert(line).second) {
                std::printf("%s\n", line.c_str());
                std::fflush(stdout);
            }
        }
        for (const std::wstring &text : search.activeTexts)
            if (text == last)
                return 0;
        Sleep(5);
    }
    return 1;
}
