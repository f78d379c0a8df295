// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <QString>
#include <QTextLayout>
#include <QWidget>

#include <deque>
#include <memory>
#include <vector>

class QTimer;

namespace telvora::field {

// One amount field of the calculator: a single-line, right-aligned text box
// whose text may be as long as the user pastes. Only the part of the text
// around what is on screen is ever laid out, so a key press, a paste, the
// caret's blink and a repaint cost the same in a field of ten characters as
// in one of ten million.
//
// A read-only field takes no edits from the user but still takes the focus,
// shows its caret and lets the text be selected and copied. A field may keep
// its selection highlighted while another control has the focus. Characters
// that draw nothing never enter a field.
class AmountField final : public QWidget {
    Q_OBJECT
public:
    explicit AmountField(QWidget *parent);
    ~AmountField() override;
    Q_DISABLE_COPY_MOVE(AmountField)

    QString text() const { return m_text; }
    void setText(const QString &text);
    void clear() { setText(QString()); }

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    void setKeepsSelection(bool keeps) { m_keepsSelection = keeps; }

    int cursorPosition() const { return m_cursor; }
    void setCursorPosition(int position);
    // Selects length characters from start (leftwards when length is
    // negative); the caret stands at start + length.
    void setSelection(int start, int length);
    void selectAll();
    void deselect();
    bool hasSelectedText() const { return m_anchor != m_cursor; }
    QString selectedText() const;
    int selectionStart() const { return std::min(m_anchor, m_cursor); }
    int selectionEnd() const { return std::max(m_anchor, m_cursor); }

    // Edits as the user makes them: they respect read-only and can be undone.
    void insert(const QString &text);
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();
    bool isUndoAvailable() const { return !m_undo.empty(); }
    bool isRedoAvailable() const { return !m_redo.empty(); }

    // The caret's rectangle, and the character boundary under a point, in
    // the widget's coordinates.
    QRect cursorRect() const;
    int positionAt(QPoint point) const;
    // A character's box on screen; empty when it is out of view.
    QRect characterRect(int offset) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // One undoable change: at position, removed became inserted.
    struct Edit {
        int position;
        QString removed;
        QString inserted;
        int cursorBefore;
        int anchorBefore;
        bool typed;
    };
    // A stretch of the text laid out on one line.
    struct Run {
        int start = 0;
        int end = 0;
        std::shared_ptr<QTextLayout> layout;
        qreal x(int position) const;
    };

    // Replaces [from, to) with text (already cleaned), recording the change
    // for undo unless it is one being undone or redone.
    void replace(int from, int to, const QString &text, bool typed, bool record = true);
    void moveCursor(int position, bool select);
    // Tells a screen reader where the caret and the selection went.
    void reportCaret();
    // The next or previous character (or word) boundary from position.
    int cursorStep(int position, bool forward, QTextLayout::CursorMode mode) const;
    void selectWordAt(int position);
    void deleteSelection();
    void restartBlink();
    void updateCaret();
    void copyToSelectionClipboard() const;

    // The view: which characters stand where.
    Run runAround(int from, int to) const;
    int runReach() const;
    void ensureCursorVisible();
    QRect lineRect() const;
    qreal viewRight(const Run &run) const { return run.x(m_viewAnchor) + m_viewOffset; }

    QString m_text;
    int m_cursor = 0;
    int m_anchor = 0;
    bool m_readOnly = false;
    bool m_keepsSelection = false;
    bool m_caretOn = false;
    QTimer *m_blink; // a child, so that it stops with its window
    // The undo history keeps at most this many steps and this many
    // characters (removed and inserted together), dropping the oldest first;
    // the newest step stays, however large.
    static constexpr std::size_t kMaxUndoSteps = 1000;
    static constexpr qsizetype kMaxUndoCharacters = qsizetype(8) << 20;
    void keepUndoBounded();
    static qsizetype charactersOf(const Edit &e) { return e.removed.size() + e.inserted.size(); }
    std::deque<Edit> m_undo;
    qsizetype m_undoCharacters = 0;
    std::vector<Edit> m_redo;
    // The view's right edge stands m_viewOffset pixels right of the
    // boundary before character m_viewAnchor.
    int m_viewAnchor = 0;
    qreal m_viewOffset = 0;
    // The last run laid out, kept while the text and font stay the same.
    mutable Run m_cachedRun;
    mutable quint64 m_cachedRevision = ~quint64(0);
    quint64 m_revision = 0;
    // What a screen reader was last told.
    int m_reportedCursor = 0;
    int m_reportedSelectionStart = -1;
    int m_reportedSelectionEnd = -1;
};

} // namespace telvora::field
