// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include "field/edittext.h"
#include "field/fieldview.h"
#include "field/keytable.h"

#include <QBasicTimer>
#include <QClipboard>
#include <QString>
#include <QWidget>

class QInputMethodEvent;
class QStyleOptionFrame;
class QTimer;

namespace telvora::field {

// One amount field of the calculator: a single-line, right-aligned text box
// whose text may be as long as the user pastes. The text and its history
// are an EditText, what stands where on screen a FieldView; this widget
// takes the user's input (fieldinput.cpp) and tells a screen reader what
// changed (accessiblefield.h). A key press, a paste, the caret's blink and a
// repaint cost the same in a field of ten characters as in one of ten
// million.
//
// A read-only field takes no edits from the user but still takes the focus,
// shows its caret and lets the text be selected and copied. A field may keep
// its selection highlighted while another control has the focus. Characters
// that draw nothing never enter a field, but for those that are part of an
// emoji (invisibles.h).
class AmountField final : public QWidget {
    Q_OBJECT
public:
    explicit AmountField(QWidget *parent);
    ~AmountField() override;
    Q_DISABLE_COPY_MOVE(AmountField)

    QString text() const { return m_text.text(); }
    void setText(const QString &text);
    void clear() { setText(QString()); }

    bool isReadOnly() const { return m_readOnly; }
    void setReadOnly(bool readOnly);
    void setKeepsSelection(bool keeps) { m_keepsSelection = keeps; }

    int cursorPosition() const { return m_text.cursor(); }
    void setCursorPosition(int position);
    // Selects length characters from start (leftwards when length is
    // negative); the caret stands at start + length.
    void setSelection(int start, int length);
    void selectAll();
    void deselect();
    bool hasSelectedText() const { return m_text.hasSelection(); }
    QString selectedText() const { return m_text.selectedText(); }
    int selectionStart() const { return m_text.selectionStart(); }
    int selectionEnd() const { return m_text.selectionEnd(); }

    // The longest text the user's edits may make. A paste, a drop, typing,
    // an input method's commit or a screen reader's edit that would make
    // the text longer is refused whole (editTooLong) and changes nothing:
    // up to this length a screen reader's every question is answered well
    // within the time it waits (tests/bench/screenreader_queries.py), and
    // what it is told of a change stays of a size it can take in. The
    // program's own setText() is not bound by it.
    static constexpr qsizetype kMaxLength = qsizetype(1) << 20;
    // Whether an edit of the user's that leaves the text `length`
    // characters long is taken; when it is not, editTooLong says so.
    bool admits(qsizetype length);

    // Edits as the user makes them: they respect read-only and can be undone.
    void insert(const QString &text);
    void undo();
    void redo();
    void cut();
    void copy() const;
    void paste();
    // Never in a read-only field, as in a line edit.
    bool isUndoAvailable() const { return !m_readOnly && m_text.canUndo(); }
    bool isRedoAvailable() const { return !m_readOnly && m_text.canRedo(); }

    // The caret's rectangle, and the character boundary under a point, in
    // the widget's coordinates.
    QRect cursorRect() const { return m_view.cursorRect(); }
    int positionAt(QPoint point) const { return m_view.positionAt(point.x()); }
    // A character's box where it stands, outside the widget when it is
    // scrolled out of view; empty outside the text.
    QRect characterRect(int offset) const { return m_view.characterRect(offset); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

signals:
    // An edit of the user's was refused whole: the text would have been
    // `length` characters long, more than kMaxLength. Nothing changed.
    void editTooLong(qsizetype length);

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void timerEvent(QTimerEvent *event) override;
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
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The text without what draws nothing, as it would stand in place of
    // [from, to) (a joiner may stand between two emoji there).
    QString cleaned(const QString &text, int from, int to) const;
    // How long the text would be after the input method's commit.
    qsizetype lengthAfterCommit(const QInputMethodEvent &event) const;
    // Replaces [from, to) with text (already cleaned), for undo; refused
    // whole when the text would pass kMaxLength.
    void replace(int from, int to, const QString &text, EditText::EditKind kind);
    // Moves the view and tells a screen reader of a change of the text; then,
    // once the edit is whole, shows the caret and tells where it went.
    void textChanged(const EditText::Change &change);
    void edited();
    // Undo or redo, shown and told as every edit is.
    using HistoryStep = std::vector<EditText::Change> (EditText::*)(const EditText::BeforeChange &);
    void stepHistory(HistoryStep step);
    void moveCursor(int position, bool select);
    void pasteFrom(QClipboard::Mode mode);
    // Selects to the word boundary before or after the caret, then deletes
    // the selection, if one was made, or else the character after the caret.
    void deleteWord(bool forward, bool orNext);
    void perform(KeyAction action);
    // Tells a screen reader where the caret and the selection went.
    void reportCaret();
    void selectWordAt(int position);
    void deleteSelection();
    void restartBlink();
    void updateCaret() { update(cursorRect()); }
    void copyToSelectionClipboard() const;

    // The frame as the style draws it around the given rectangle.
    QStyleOptionFrame frameOption(const QRect &rect) const;
    // The line the text stands on, and the view's update after it moved.
    QRect lineRect() const;
    void updateLine();
    void ensureCursorVisible()
    {
        m_view.followCursor();
        update();
    }

    EditText m_text;
    FieldView m_view{m_text};
    bool m_readOnly = false;
    bool m_keepsSelection = false;
    bool m_caretOn = false;
    // A drag over the field shows the caret where it would drop.
    bool m_dropCaret = false;
    QTimer *m_blink; // a child, so that it stops with its window
    // A press soon after a double-click, near it, selects all.
    QBasicTimer m_tripleClickTimer;
    QPoint m_tripleClickAt;
    // What a screen reader was last told.
    int m_reportedCursor = 0;
    int m_reportedSelectionStart = -1;
    int m_reportedSelectionEnd = -1;
};

} // namespace telvora::field
