// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

// An NSIS plug-in with the installer's dialogs whose buttons Windows would
// otherwise label in its own language: the choice of language at the start,
// the question before leaving, and the choices the installer and the
// uninstaller put to the user on the way (the program is open, a file
// cannot be written). The script passes every text, so each reads in the
// language the user chose (the language question in Malay, the language
// offered first).
//
//   TelvoraDialogs::ChooseLanguage title text choose cancel chosen count name id ...
//     leaves the id of the language chosen on the stack, or "cancel".
//   TelvoraDialogs::Ask title text yes no
//     leaves "yes" or "no" (Esc and the close box say no).
//   TelvoraDialogs::Choose title text icon escape count answer ...
//     up to three answers, the first the default; leaves the number of the
//     one chosen (from 1). Esc and the close box give the answer numbered
//     escape, or nothing when escape is 0. icon: "warning" or "stop".
//   TelvoraDialogs::IsRunning name
//     leaves "yes" when a mutex of that name exists in the session (a
//     running program holds it), else "no".
//   TelvoraDialogs::StartHidden folder commandline
//     starts the command in that folder without a window and without
//     waiting for it; leaves "yes" when it started, else "no".

#include "dialogs.h"

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

// NSIS's stack of strings, as its plug-ins share it: each entry one
// GlobalAlloc'd block, the text (string_size characters at most) after the
// link to the next.
struct StackEntry {
    StackEntry *next;
    wchar_t text[1];
};

namespace {

struct Stack {
    StackEntry **top;
    int stringSize;

    // The string on top, taken off; empty when there is none.
    std::wstring pop()
    {
        StackEntry *entry = top ? *top : nullptr;
        if (!entry)
            return {};
        std::wstring text(entry->text);
        *top = entry->next;
        GlobalFree(entry);
        return text;
    }

    void push(const std::wstring &text)
    {
        auto *entry = static_cast<StackEntry *>(
            GlobalAlloc(GPTR, sizeof(StackEntry) + static_cast<size_t>(stringSize) * sizeof(wchar_t)));
        if (!entry)
            return;
        lstrcpynW(entry->text, text.c_str(), stringSize);
        entry->next = *top;
        *top = entry;
    }
};

struct Texts {
    std::wstring title;
    std::wstring text;
    std::wstring accept;
    std::wstring refuse;
};

struct Language {
    std::wstring name;
    std::wstring id;
};

struct LanguageChoice {
    Texts texts;
    std::wstring chosen;
    std::vector<Language> languages;
};

HMODULE thisModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&thisModule), &module);
    return module;
}

void setTexts(HWND dialog, const Texts &texts, HICON icon)
{
    SetWindowTextW(dialog, texts.title.c_str());
    SetDlgItemTextW(dialog, TELVORA_CONTROL_TEXT, texts.text.c_str());
    SetDlgItemTextW(dialog, IDOK, texts.accept.c_str());
    SetDlgItemTextW(dialog, IDCANCEL, texts.refuse.c_str());
    SendDlgItemMessageW(dialog, TELVORA_CONTROL_ICON, STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
}

INT_PTR CALLBACK languageProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        auto *choice = reinterpret_cast<LanguageChoice *>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        // The installer's own icon (NSIS keeps it as resource 103).
        setTexts(dialog, choice->texts, LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(103)));
        const HWND list = GetDlgItem(dialog, TELVORA_CONTROL_LANGUAGES);
        WPARAM selected = 0;
        for (size_t i = 0; i < choice->languages.size(); ++i) {
            SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(choice->languages[i].name.c_str()));
            if (choice->languages[i].id == choice->chosen)
                selected = i;
        }
        SendMessageW(list, CB_SETCURSEL, selected, 0);
        return TRUE;
    }
    case WM_COMMAND: {
        const WORD command = LOWORD(wParam);
        if (command != IDOK && command != IDCANCEL)
            return FALSE;
        auto *choice = reinterpret_cast<LanguageChoice *>(GetWindowLongPtrW(dialog, DWLP_USER));
        const LRESULT index = SendDlgItemMessageW(dialog, TELVORA_CONTROL_LANGUAGES, CB_GETCURSEL, 0, 0);
        if (command == IDOK && index >= 0 && static_cast<size_t>(index) < choice->languages.size())
            choice->chosen = choice->languages[static_cast<size_t>(index)].id;
        else
            choice->chosen = L"cancel";
        EndDialog(dialog, command);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

INT_PTR CALLBACK questionProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        setTexts(dialog, *reinterpret_cast<const Texts *>(lParam), LoadIconW(nullptr, IDI_WARNING));
        MessageBeep(MB_ICONEXCLAMATION);
        return TRUE;
    case WM_COMMAND:
        if (LOWORD(wParam) != IDOK && LOWORD(wParam) != IDCANCEL)
            return FALSE;
        EndDialog(dialog, LOWORD(wParam));
        return TRUE;
    default:
        return FALSE;
    }
}

struct Choice {
    std::wstring title;
    std::wstring text;
    std::wstring icon;
    int escape = 0;
    std::vector<std::wstring> answers;
};

// Dialog units of this dialog (its font at the screen's dpi) in pixels.
int pixelsAcross(HWND dialog, int units)
{
    RECT rect{0, 0, units, 0};
    MapDialogRect(dialog, &rect);
    return rect.right;
}

int pixelsDown(HWND dialog, int units)
{
    RECT rect{0, 0, 0, units};
    MapDialogRect(dialog, &rect);
    return rect.bottom;
}

// What the text takes in the control's font: wrapped at width, or on one
// line when width is 0.
SIZE textExtent(HWND control, const std::wstring &text, int width, UINT format)
{
    const HDC dc = GetDC(control);
    const HGDIOBJ before = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    RECT rect{0, 0, width, 0};
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &rect, format | DT_CALCRECT);
    SelectObject(dc, before);
    ReleaseDC(control, dc);
    return {rect.right - rect.left, rect.bottom - rect.top};
}

// The text as tall as it wraps to (a long path breaks where it must), the
// buttons as wide as their labels below it on the right, the dialog round
// them, in the middle of the installer's window or of the screen.
void layOutChoice(HWND dialog, const Choice &choice)
{
    const int margin = pixelsAcross(dialog, 7);
    const int marginDown = pixelsDown(dialog, 7);
    const int gap = pixelsAcross(dialog, 4);
    const int textLeft = pixelsAcross(dialog, 36);
    const int textWidth = pixelsAcross(dialog, 197);
    const HWND textControl = GetDlgItem(dialog, TELVORA_CONTROL_TEXT);
    const SIZE text =
        textExtent(textControl, choice.text, textWidth, DT_WORDBREAK | DT_EDITCONTROL | DT_NOPREFIX | DT_EXPANDTABS);
    MoveWindow(textControl, textLeft, marginDown, textWidth, text.cy, FALSE);

    std::vector<int> widths;
    int buttonsWidth = 0;
    for (size_t i = 0; i < choice.answers.size(); ++i) {
        const HWND button = GetDlgItem(dialog, TELVORA_CONTROL_ANSWER_FIRST + static_cast<int>(i));
        const SIZE label = textExtent(button, choice.answers[i], 0, DT_SINGLELINE);
        widths.push_back(std::max(pixelsAcross(dialog, 50), static_cast<int>(label.cx) + pixelsAcross(dialog, 12)));
        buttonsWidth += widths.back() + (i > 0 ? gap : 0);
    }
    const int clientWidth = std::max(textLeft + textWidth + margin, buttonsWidth + 2 * margin);
    const int buttonsTop = marginDown + std::max(pixelsDown(dialog, 20), static_cast<int>(text.cy)) + marginDown;
    const int buttonHeight = pixelsDown(dialog, 14);
    int x = clientWidth - margin - buttonsWidth;
    for (size_t i = 0; i < TELVORA_ANSWERS_AT_MOST; ++i) {
        const HWND button = GetDlgItem(dialog, TELVORA_CONTROL_ANSWER_FIRST + static_cast<int>(i));
        if (i >= choice.answers.size()) {
            ShowWindow(button, SW_HIDE);
            EnableWindow(button, FALSE);
            continue;
        }
        SetWindowTextW(button, choice.answers[i].c_str());
        MoveWindow(button, x, buttonsTop, widths[i], buttonHeight, FALSE);
        x += widths[i] + gap;
    }

    RECT frame{0, 0, clientWidth, buttonsTop + buttonHeight + marginDown};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongW(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongW(dialog, GWL_EXSTYLE)));
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    RECT around{};
    const HWND owner = GetWindow(dialog, GW_OWNER);
    if (owner && IsWindowVisible(owner) && !IsIconic(owner)) {
        GetWindowRect(owner, &around);
    } else {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTONEAREST), &monitor);
        around = monitor.rcWork;
    }
    SetWindowPos(dialog, nullptr, around.left + (around.right - around.left - width) / 2,
                 around.top + (around.bottom - around.top - height) / 2, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK choiceProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG: {
        const auto *choice = reinterpret_cast<const Choice *>(lParam);
        SetWindowLongPtrW(dialog, DWLP_USER, lParam);
        const bool stop = choice->icon == L"stop";
        SetWindowTextW(dialog, choice->title.c_str());
        SetDlgItemTextW(dialog, TELVORA_CONTROL_TEXT, choice->text.c_str());
        SendDlgItemMessageW(dialog, TELVORA_CONTROL_ICON, STM_SETICON,
                            reinterpret_cast<WPARAM>(LoadIconW(nullptr, stop ? IDI_ERROR : IDI_WARNING)), 0);
        // No way out but an answer when none stands for leaving.
        if (choice->escape == 0)
            EnableMenuItem(GetSystemMenu(dialog, FALSE), SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
        layOutChoice(dialog, *choice);
        MessageBeep(stop ? MB_ICONHAND : MB_ICONEXCLAMATION);
        return TRUE;
    }
    case WM_COMMAND: {
        const auto *choice = reinterpret_cast<const Choice *>(GetWindowLongPtrW(dialog, DWLP_USER));
        const int command = LOWORD(wParam);
        if (command == IDCANCEL) {
            if (choice->escape > 0)
                EndDialog(dialog, choice->escape);
            return TRUE;
        }
        const int answer = command - TELVORA_CONTROL_ANSWER_FIRST + 1;
        if (answer < 1 || static_cast<size_t>(answer) > choice->answers.size())
            return FALSE;
        EndDialog(dialog, answer);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

Texts popTexts(Stack &stack)
{
    Texts texts;
    texts.title = stack.pop();
    texts.text = stack.pop();
    texts.accept = stack.pop();
    texts.refuse = stack.pop();
    return texts;
}

} // namespace

extern "C" __declspec(dllexport) void ChooseLanguage(HWND parent, int stringSize, wchar_t * /*variables*/,
                                                     StackEntry **top, void * /*extra*/)
{
    Stack stack{top, stringSize};
    LanguageChoice choice;
    choice.texts = popTexts(stack);
    choice.chosen = stack.pop();
    const int count = _wtoi(stack.pop().c_str());
    for (int i = 0; i < count; ++i) {
        Language language;
        language.name = stack.pop();
        language.id = stack.pop();
        choice.languages.push_back(language);
    }
    if (choice.languages.size() > 1) {
        DialogBoxParamW(thisModule(), MAKEINTRESOURCEW(TELVORA_DIALOG_LANGUAGE), parent, languageProc,
                        reinterpret_cast<LPARAM>(&choice));
    } else if (choice.languages.size() == 1) {
        choice.chosen = choice.languages.front().id;
    }
    stack.push(choice.chosen);
}

extern "C" __declspec(dllexport) void Ask(HWND parent, int stringSize, wchar_t * /*variables*/, StackEntry **top,
                                          void * /*extra*/)
{
    Stack stack{top, stringSize};
    const Texts texts = popTexts(stack);
    const INT_PTR answer = DialogBoxParamW(thisModule(), MAKEINTRESOURCEW(TELVORA_DIALOG_QUESTION), parent,
                                           questionProc, reinterpret_cast<LPARAM>(&texts));
    stack.push(answer == IDOK ? L"yes" : L"no");
}

extern "C" __declspec(dllexport) void Choose(HWND parent, int stringSize, wchar_t * /*variables*/, StackEntry **top,
                                             void * /*extra*/)
{
    Stack stack{top, stringSize};
    Choice choice;
    choice.title = stack.pop();
    choice.text = stack.pop();
    choice.icon = stack.pop();
    choice.escape = _wtoi(stack.pop().c_str());
    const int count = std::min(_wtoi(stack.pop().c_str()), TELVORA_ANSWERS_AT_MOST);
    for (int i = 0; i < count; ++i)
        choice.answers.push_back(stack.pop());
    if (choice.escape > count)
        choice.escape = 0;
    INT_PTR answer = 0;
    if (!choice.answers.empty())
        answer = DialogBoxParamW(thisModule(), MAKEINTRESOURCEW(TELVORA_DIALOG_CHOICE), parent, choiceProc,
                                 reinterpret_cast<LPARAM>(&choice));
    stack.push(std::to_wstring(answer > 0 ? answer : 0));
}

extern "C" __declspec(dllexport) void IsRunning(HWND /*parent*/, int stringSize, wchar_t * /*variables*/,
                                                StackEntry **top, void * /*extra*/)
{
    Stack stack{top, stringSize};
    const std::wstring name = stack.pop();
    const HANDLE mark = OpenMutexW(SYNCHRONIZE, FALSE, name.c_str());
    // A mutex of another user's rights in the session exists too.
    const bool running = mark != nullptr || GetLastError() == ERROR_ACCESS_DENIED;
    if (mark)
        CloseHandle(mark);
    stack.push(running ? L"yes" : L"no");
}

extern "C" __declspec(dllexport) void StartHidden(HWND /*parent*/, int stringSize, wchar_t * /*variables*/,
                                                  StackEntry **top, void * /*extra*/)
{
    Stack stack{top, stringSize};
    const std::wstring folder = stack.pop();
    std::wstring command = stack.pop();
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_HIDE;
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                                        folder.c_str(), &startup, &process);
    if (started) {
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    stack.push(started ? L"yes" : L"no");
}
