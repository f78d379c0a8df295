// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "field/edittext.h"

namespace telvora::field {

void EditText::reset(const QString &text)
{
    m_text = text;
    ++m_revision;
    m_undo.clear();
    m_undoCharacters = 0;
    m_redo.clear();
    m_cursor = m_anchor = size();
}

void EditText::select(int anchor, int cursor)
{
    m_anchor = std::clamp(anchor, 0, size());
    m_cursor = std::clamp(cursor, 0, size());
}

void EditText::moveCursor(int position, bool keepAnchor)
{
    m_cursor = std::clamp(position, 0, size());
    if (!keepAnchor)
        m_anchor = m_cursor;
}

EditText::Change EditText::apply(int from, int to, const QString &text)
{
    Change change{from, m_text.mid(from, to - from), text};
    m_text.replace(from, to - from, text);
    ++m_revision;
    m_cursor = m_anchor = from + int(text.size());
    return change;
}

EditText::Change EditText::replace(int from, int to, const QString &text, bool typed)
{
    m_redo.clear();
    Edit *last = m_undo.empty() ? nullptr : &m_undo.back();
    const int cursor = m_cursor;
    const int anchor = m_anchor;
    Change change = apply(from, to, text);
    if (typed && from == to && last && last->typed && last->change.position + last->change.inserted.size() == from) {
        last->change.inserted += text;
        m_undoCharacters += text.size();
    } else {
        m_undo.push_back({change, cursor, anchor, typed});
        m_undoCharacters += charactersOf(m_undo.back());
    }
    keepUndoBounded();
    return change;
}

void EditText::keepUndoBounded()
{
    while (m_undo.size() > 1 && (m_undo.size() > kMaxUndoSteps || m_undoCharacters > kMaxUndoCharacters)) {
        m_undoCharacters -= charactersOf(m_undo.front());
        m_undo.pop_front();
    }
}

std::optional<EditText::Step> EditText::undo()
{
    if (m_undo.empty())
        return std::nullopt;
    Edit e = std::move(m_undo.back());
    m_undo.pop_back();
    m_undoCharacters -= charactersOf(e);
    const Change &c = e.change;
    Step step{apply(c.position, c.position + int(c.inserted.size()), c.removed), e.cursorBefore, e.anchorBefore};
    m_redo.push_back(std::move(e));
    return step;
}

std::optional<EditText::Change> EditText::redo()
{
    if (m_redo.empty())
        return std::nullopt;
    Edit e = std::move(m_redo.back());
    m_redo.pop_back();
    const Change &c = e.change;
    Change change = apply(c.position, c.position + int(c.removed.size()), c.inserted);
    e.typed = false; // a redone edit takes no more typing into it
    m_undoCharacters += charactersOf(e);
    m_undo.push_back(std::move(e));
    keepUndoBounded();
    return change;
}

} // namespace telvora::field
