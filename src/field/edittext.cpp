// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "field/edittext.h"

namespace telvora::field {

// Keeps the text and records each replacement so that it can be reversed: replace() changes the
// text through apply() and either folds the change into the newest undo entry or pushes a new one,
// while undo() and redo() pass entries between the two stacks. A step may span several entries,
// and startsStep marks where both loops stop. m_undoCharacters has to follow each push, pop and
// fold on m_undo, because keepUndoBounded() goes by it. A reset empties both stacks but still
// raises the revision, so a layout cached for the old text is not reused.
void EditText::reset(const QString &text)
{
    m_text = text;
    ++m_revision;
    m_undo.clear();
    m_undoCharacters = 0;
    m_redo.clear();
    m_separate = false;
    m_undoneApart = false;
    m_cursor = m_anchor = size();
}

void EditText::select(int anchor, int cursor)
{
    m_anchor = std::clamp(anchor, 0, size());
    m_cursor = std::clamp(cursor, 0, size());
}

// Neither this nor select() ends the undo step; that takes separate().
void EditText::moveCursor(int position, bool keepAnchor)
{
    m_cursor = std::clamp(position, 0, size());
    if (!keepAnchor)
        m_anchor = m_cursor;
}

EditText::Change EditText::apply(int from, int to, const QString &text)
{
    Change change{from, m_text.mid(from, to - from), text};
    // The removed text had to be copied first, as it is gone after this.
    m_text.replace(from, to - from, text);
    ++m_revision;
    m_cursor = m_anchor = from + int(text.size());
    return change;
}

// Needs a non-empty undo stack, which replace() ensures by asking only when the edit starts no
// step. Type goes by how the last entry ended, so typing can fold into a selection replaced by
// text; Backspace and Delete go by how it began.
bool EditText::extendsLast(int from, int to, const QString &text, Part part) const
{
    const Edit &last = m_undo.back();
    const Change &c = last.change;
    switch (part) {
    case Part::Type:
        return last.last == Part::Type && from == to && from == c.position + c.inserted.size();
    case Part::Backspace:
        return last.first == Part::Backspace && text.isEmpty() && to == c.position;
    case Part::Delete:
        return last.first == Part::Delete && text.isEmpty() && from == c.position;
    case Part::Selection:
        break;
    }
    return false;
}

std::optional<EditText::Change> EditText::replace(int from, int to, const QString &text, EditKind kind)
{
    if (from == to && text.isEmpty())
        return std::nullopt;
    const bool overSelection = hasSelection() && from == selectionStart() && to == selectionEnd();
    Part first = Part::Type;
    if (overSelection)
        first = Part::Selection;
    else if (kind == EditKind::Backspace)
        first = Part::Backspace;
    else if (kind == EditKind::Delete)
        first = Part::Delete;
    const Part last = !text.isEmpty() ? Part::Type : first;
    // A removed selection always starts a step; a step also ends where the
    // caret moved (or a paste was) and where one kind of edit follows
    // another, but typing or deleting goes on the step of a removed
    // selection.
    const bool separated = first == Part::Selection || ((m_separate || m_undoneApart) && !m_undo.empty());
    // Starting no step does not mean folding: after a selection is removed without new text, last
    // is Selection, so typing pushes an entry with startsStep false, and one undo takes back both.
    const bool startsStep =
        m_undo.empty() || separated || (m_undo.back().last != Part::Selection && m_undo.back().last != first);
    m_redo.clear();
    m_separate = false;
    m_undoneApart = false;
    // apply() moves both ends, so they are saved here for undo() to restore.
    const int cursor = m_cursor;
    const int anchor = m_anchor;
    const bool extends = !startsStep && extendsLast(from, to, text, first);
    Change change = apply(from, to, text);
    if (extends) {
        Change &c = m_undo.back().change;
        if (first == Part::Type) {
            c.inserted += text;
        } else if (first == Part::Backspace) {
            // Backspaces run leftwards: in "abc", removing "c" and then "b" moves position from 2
            // to 1 and makes removed "bc".
            c.position = from;
            c.removed.prepend(change.removed);
        } else {
            c.removed += change.removed;
        }
        m_undoCharacters += change.removed.size() + change.inserted.size();
    } else {
        m_undo.push_back({change, cursor, anchor, first, last, startsStep, separated});
        m_undoCharacters += charactersOf(m_undo.back());
    }
    keepUndoBounded();
    return change;
}

void EditText::keepUndoBounded()
{
    bool dropped = false;
    // The count is of entries, of which a step may have several. The newest entry survives even
    // when it alone exceeds the character limit.
    while (m_undo.size() > 1 && (m_undo.size() > kMaxUndoSteps || m_undoCharacters > kMaxUndoCharacters)) {
        m_undoCharacters -= charactersOf(m_undo.front());
        m_undo.pop_front();
        dropped = true;
    }
    // What is left of a step cut short is a step of its own.
    if (dropped)
        m_undo.front().startsStep = true;
}

std::vector<EditText::Change> EditText::undo(const BeforeChange &before)
{
    std::vector<Change> undone;
    bool separated = false;
    while (!m_undo.empty()) {
        Edit e = std::move(m_undo.back());
        m_undo.pop_back();
        m_undoCharacters -= charactersOf(e);
        const Change &c = e.change;
        if (before)
            before(c.position);
        undone.push_back(apply(c.position, c.position + int(c.inserted.size()), c.removed));
        // Comes after apply(), which sets the caret itself and gives the text the length that
        // select() clamps to.
        select(e.anchorBefore, e.cursorBefore);
        const bool start = e.startsStep;
        separated = e.afterSeparation;
        m_redo.push_back(std::move(e));
        if (start)
            break;
    }
    m_undoneApart = separated;
    return undone;
}

std::vector<EditText::Change> EditText::redo(const BeforeChange &before)
{
    std::vector<Change> redone;
    while (!m_redo.empty()) {
        Edit e = std::move(m_redo.back());
        m_redo.pop_back();
        const Change &c = e.change;
        if (before)
            before(c.position);
        redone.push_back(apply(c.position, c.position + int(c.removed.size()), c.inserted));
        m_undoCharacters += charactersOf(e);
        m_undo.push_back(std::move(e));
        if (m_redo.empty() || m_redo.back().startsStep)
            break;
    }
    // As in a line edit, the caret and the selection then stand where the
    // next step began, when the caret had moved (or a selection was made)
    // before it; what is typed now begins a step of its own.
    m_undoneApart = !m_redo.empty() && m_redo.back().afterSeparation;
    if (m_undoneApart)
        select(m_redo.back().anchorBefore, m_redo.back().cursorBefore);
    keepUndoBounded();
    return redone;
}

} // namespace telvora::field
