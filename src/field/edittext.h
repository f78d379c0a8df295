// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <QString>

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

namespace telvora::field {

// The text of a single-line editor with its caret, its selection and its
// undo history, without a widget. Every change of the text goes through
// replace(), undo() or redo(), each of which says what it changed, so that
// the widget can move its view and tell a screen reader.
class EditText {
public:
    // What a change did: at position, removed became inserted.
    struct Change {
        int position = 0;
        QString removed;
        QString inserted;
    };

    const QString &text() const { return m_text; }
    int size() const { return int(m_text.size()); }
    // Grows by one with every change of the text.
    quint64 revision() const { return m_revision; }

    int cursor() const { return m_cursor; }
    int anchor() const { return m_anchor; }
    bool hasSelection() const { return m_anchor != m_cursor; }
    int selectionStart() const { return std::min(m_anchor, m_cursor); }
    int selectionEnd() const { return std::max(m_anchor, m_cursor); }
    QString selectedText() const { return m_text.mid(selectionStart(), selectionEnd() - selectionStart()); }

    // A new text, the caret at its end, the history gone.
    void reset(const QString &text);
    // Both ends are moved into the text.
    void select(int anchor, int cursor);
    void moveCursor(int position, bool keepAnchor);

    // Replaces [from, to) with text and puts the caret after it, recording
    // the change for undo. Typed text that goes on from the last typed
    // change joins it, so that one undo takes back a run of typing.
    Change replace(int from, int to, const QString &text, bool typed);

    // The change taken back (or made again); the caret and the selection
    // are then as they were before it.
    struct Step {
        Change change;
        int cursor = 0;
        int anchor = 0;
    };
    std::optional<Step> undo();
    std::optional<Change> redo();
    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }

    // The undo history keeps at most this many steps and this many
    // characters (removed and inserted together), dropping the oldest first;
    // the newest step stays, however large.
    static constexpr std::size_t kMaxUndoSteps = 1000;
    static constexpr qsizetype kMaxUndoCharacters = qsizetype(8) << 20;

private:
    struct Edit {
        Change change;
        int cursorBefore;
        int anchorBefore;
        bool typed;
    };
    Change apply(int from, int to, const QString &text);
    void keepUndoBounded();
    static qsizetype charactersOf(const Edit &e) { return e.change.removed.size() + e.change.inserted.size(); }

    QString m_text;
    int m_cursor = 0;
    int m_anchor = 0;
    quint64 m_revision = 0;
    std::deque<Edit> m_undo;
    qsizetype m_undoCharacters = 0;
    std::vector<Edit> m_redo;
};

} // namespace telvora::field
