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
    LeaveToWindow, // Enter and Esc: the window's default and cancel buttons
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
};

// The action of a key press, by the platform's key bindings; none for a key
// that types or that the field leaves alone.
std::optional<KeyAction> keyAction(const QKeyEvent &event);

// Whether the action makes or changes a selection (which goes to the
// selection clipboard where the system has one).
bool selects(KeyAction action);

// Whether a key press types its text, as a line edit decides it.
bool typesText(const QKeyEvent &event);

} // namespace telvora::field
