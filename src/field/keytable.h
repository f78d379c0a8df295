// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <optional>

class QKeyEvent;

namespace telvora::field {

// What a key asks of a field. One table turns a key press into one of
// these; the same table says which keys are the field's own while it has
// the focus (so that no shortcut of the window takes them).
enum class KeyAction {
    Undo,
    Redo,
    SelectAll,
    Copy,
    Cut,
    Paste,
    PasteSelection, // X11's Ctrl+Shift+Insert: what is selected anywhere
    DeleteToEnd,    // X11's Ctrl+K, into the clipboard
    DeleteLine,     // X11's Ctrl+U, into the clipboard
    LeaveToWindow,  // Enter and Esc: the window's default and cancel buttons
    ToStart,
    ToEnd,
    SelectToStart,
    SelectToEnd,
    NextCharacter,
    PreviousCharacter,
    SelectNextCharacter,
    SelectPreviousCharacter,
    NextWord,
    PreviousWord,
    SelectNextWord,
    SelectPreviousWord,
    DeleteWordAfter,
    DeleteWordBefore,
    DeleteCharacterAfter,
    DeleteCodePointBefore,
    // Ctrl with Backspace but for Ctrl+Backspace itself: the word before
    // is selected, and what is selected goes (else the character after, as
    // for Ctrl+Delete).
    DeleteWordBeforeOrNext,
};

// The action of a key press, by the platform's key bindings; none for a key
// that types or that the field leaves alone.
std::optional<KeyAction> keyAction(const QKeyEvent &event);

// Whether a key press types its text, as a line edit decides it.
bool typesText(const QKeyEvent &event);

// The platform's keyboard scheme, as its key bindings show it: X11's (Ctrl+K,
// Ctrl+U, the selection clipboard), or Windows' (Left and Right leave a
// selection from the caret, not from its edge).
bool usesX11Keys();
bool usesWindowsKeys();

} // namespace telvora::field
