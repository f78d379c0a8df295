// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "field/keytable.h"

#include "field/invisibles.h"

#include <QKeyEvent>
#include <QKeySequence>

#include <array>

namespace telvora::field {
namespace {

using K = QKeySequence;

// The standard key is a template argument, not a captured value, so each instantiation is a plain
// function whose address fits Binding::matches, and kBindings can stay constexpr.
template <K::StandardKey Key> bool is(const QKeyEvent &event)
{
    return event.matches(Key);
}

bool isEnterOrEscape(const QKeyEvent &event)
{
    // Modifiers are left out of the test, so Shift+Enter goes to the window as well.
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter || event.key() == Qt::Key_Escape;
}

// Backspace with or without Shift (Ctrl+Backspace deletes a word).
bool isBackspace(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Backspace && !(event.modifiers() & Qt::ControlModifier);
}

// Reached only when no earlier row took the key: where the platform binds Ctrl+Backspace to
// DeleteStartOfWord, that press ends as DeleteWordBefore, and Ctrl+Shift+Backspace, unless bound
// too, comes here.
bool isOtherControlBackspace(const QKeyEvent &event)
{
    return event.key() == Qt::Key_Backspace && (event.modifiers() & Qt::ControlModifier);
}

bool isSelectionPaste(const QKeyEvent &event)
{
    // The modifiers must be exactly Ctrl+Shift, keypad aside. The row stands before Paste, so this
    // action wins even where the platform counts Ctrl+Shift+Insert as a paste.
    return event.key() == Qt::Key_Insert
           && (event.modifiers() & ~Qt::KeypadModifier) == (Qt::ControlModifier | Qt::ShiftModifier) && usesX11Keys();
}

struct Binding {
    bool (*matches)(const QKeyEvent &);
    KeyAction action;
};

// In the order they are tried: the first that matches wins.
constexpr std::array kBindings{
    Binding{is<K::Undo>, KeyAction::Undo},
    Binding{is<K::Redo>, KeyAction::Redo},
    Binding{is<K::SelectAll>, KeyAction::SelectAll},
    Binding{is<K::Copy>, KeyAction::Copy},
    Binding{is<K::Cut>, KeyAction::Cut},
    Binding{isSelectionPaste, KeyAction::PasteSelection},
    Binding{is<K::Paste>, KeyAction::Paste},
    Binding{is<K::DeleteEndOfLine>, KeyAction::DeleteToEnd},
    Binding{isEnterOrEscape, KeyAction::LeaveToWindow},
    Binding{is<K::MoveToStartOfLine>, KeyAction::ToStart},
    Binding{is<K::MoveToStartOfBlock>, KeyAction::ToStart},
    Binding{is<K::MoveToStartOfDocument>, KeyAction::ToStart},
    Binding{is<K::MoveToEndOfLine>, KeyAction::ToEnd},
    Binding{is<K::MoveToEndOfBlock>, KeyAction::ToEnd},
    Binding{is<K::MoveToEndOfDocument>, KeyAction::ToEnd},
    Binding{is<K::SelectStartOfLine>, KeyAction::SelectToStart},
    Binding{is<K::SelectStartOfBlock>, KeyAction::SelectToStart},
    Binding{is<K::SelectStartOfDocument>, KeyAction::SelectToStart},
    Binding{is<K::SelectEndOfLine>, KeyAction::SelectToEnd},
    Binding{is<K::SelectEndOfBlock>, KeyAction::SelectToEnd},
    Binding{is<K::SelectEndOfDocument>, KeyAction::SelectToEnd},
    Binding{is<K::MoveToNextChar>, KeyAction::NextCharacter},
    Binding{is<K::MoveToPreviousChar>, KeyAction::PreviousCharacter},
    Binding{is<K::SelectNextChar>, KeyAction::SelectNextCharacter},
    Binding{is<K::SelectPreviousChar>, KeyAction::SelectPreviousCharacter},
    Binding{is<K::MoveToNextWord>, KeyAction::NextWord},
    Binding{is<K::MoveToPreviousWord>, KeyAction::PreviousWord},
    Binding{is<K::SelectNextWord>, KeyAction::SelectNextWord},
    Binding{is<K::SelectPreviousWord>, KeyAction::SelectPreviousWord},
    Binding{is<K::DeleteEndOfWord>, KeyAction::DeleteWordAfter},
    Binding{is<K::DeleteStartOfWord>, KeyAction::DeleteWordBefore},
    Binding{is<K::DeleteCompleteLine>, KeyAction::DeleteLine},
    Binding{is<K::Delete>, KeyAction::DeleteCharacterAfter}, // Delete, and X11's Ctrl+D
    Binding{isOtherControlBackspace, KeyAction::DeleteWordBeforeOrNext},
    Binding{isBackspace, KeyAction::DeleteCodePointBefore},
};

} // namespace

bool usesX11Keys()
{
    // DeleteCompleteLine has a key only in the X11 scheme, so any binding at all tells it.
    return !QKeySequence::keyBindings(K::DeleteCompleteLine).isEmpty();
}

bool usesWindowsKeys()
{
    // Redo can have several keys, so the whole list is searched for Alt+Shift+Backspace, which
    // only the Windows scheme binds to it.
    return QKeySequence::keyBindings(K::Redo).contains(QKeySequence(Qt::ALT | Qt::SHIFT | Qt::Key_Backspace));
}

std::optional<KeyAction> keyAction(const QKeyEvent &event)
{
    for (const Binding &b : kBindings)
        if (b.matches(event))
            return b.action;
    return std::nullopt;
}

// A character that draws nothing (some layouts give one for Ctrl+Shift) is
// typed, to be dropped; otherwise Ctrl alone types nothing, and neither does
// Alt alone, as in the system's own text boxes (a line edit types the
// letter), where it is the window's: a button's Alt+letter. AltGr still
// types: Windows gives it as Ctrl+Alt, X11 as its own modifier.
bool typesText(const QKeyEvent &event)
{
    const QString text = event.text();
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    if (drawsNothing(text.toUcs4().value(0)))
        return true;
    const Qt::KeyboardModifiers mods = event.modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier || mods == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    if ((mods & Qt::AltModifier) && !(mods & (Qt::ControlModifier | Qt::GroupSwitchModifier)))
        return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse
           || (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

} // namespace telvora::field
