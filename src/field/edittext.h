// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <QString>

#include <algorithm>
#include <deque>
#include <functional>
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

    // What an edit is, for undo: as a line edit groups them, a run of typed
    // text, of Backspaces or of Deletes is one step; an edit that removes a
    // selection starts a step of its own, which the typing or deleting right
    // after it joins; a caret that moved, a paste or a change from one kind
    // to another ends a step.
    enum class EditKind { Type, Backspace, Delete };

    // Replaces [from, to) with text and puts the caret after it, recording
    // the change for undo. An edit that changes nothing is no edit (and
    // keeps the redo history).
    std::optional<Change> replace(int from, int to, const QString &text, EditKind kind);
    // The next edit starts a step of its own.
    void separate() { m_separate = true; }

    // The changes taken back (or made again), in the order they were made
    // to the text; the caret and the selection are then as they were before
    // the step (or after it, or, when the caret moved before the next step
    // began, as they were when it began).
    // `before(position)` is called before each change is made to the text
    // from that position on.
    using BeforeChange = std::function<void(int position)>;
    std::vector<Change> undo(const BeforeChange &before = {});
    std::vector<Change> redo(const BeforeChange &before = {});
    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }

    // The undo history keeps at most this many steps and this many
    // characters (removed and inserted together), dropping the oldest first;
    // the newest step stays, however large.
    static constexpr std::size_t kMaxUndoSteps = 1000;
    static constexpr qsizetype kMaxUndoCharacters = qsizetype(8) << 20;

private:
    // What an edit's removal and insertion were: the selection, then typed
    // text; or a Backspace or Delete of the character by the caret.
    enum class Part { Selection, Type, Backspace, Delete };
    struct Edit {
        Change change;
        int cursorBefore;
        int anchorBefore;
        Part first;           // what the edit began with
        Part last;            // and ended with
        bool startsStep;      // undo goes back to before this edit
        bool afterSeparation; // it starts a step because the one before was ended
    };
    Change apply(int from, int to, const QString &text);
    // Whether the edit could be folded into the last one, which it follows.
    bool extendsLast(int from, int to, const QString &text, Part part) const;
    void keepUndoBounded();
    static qsizetype charactersOf(const Edit &e) { return e.change.removed.size() + e.change.inserted.size(); }

    QString m_text;
    int m_cursor = 0;
    int m_anchor = 0;
    quint64 m_revision = 0;
    std::deque<Edit> m_undo;
    qsizetype m_undoCharacters = 0;
    std::vector<Edit> m_redo;
    bool m_separate = false;
    // The step just undone had begun apart from the one before it, so what
    // is typed now begins apart too (a redo takes that back).
    bool m_undoneApart = false;
};

} // namespace telvora::field
