// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

// An NSIS plug-in with the installer's two dialogs whose buttons Windows
// would otherwise label in its own language: the choice of language at the
// start and the question before leaving. The script passes every text, so
// each reads in the language the user chose (the language question in
// Malay, the language offered first).
//
//   TelvoraDialogs::ChooseLanguage title text choose cancel chosen count name id ...
//     leaves the id of the language chosen on the stack, or "cancel".
//   TelvoraDialogs::Ask title text yes no
//     leaves "yes" or "no" (Esc and the close box say no).

#include "dialogs.h"

#include <windows.h>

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
