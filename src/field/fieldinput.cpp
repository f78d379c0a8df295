// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

// What the user does to an amount field: keys, the input method, the mouse,
// the clipboard, drops, the focus and the context menu.

#include "field/amountfield.h"

#include "field/invisibles.h"
#include "field/keytable.h"
#include "field/textboundaries.h"
#include "field/wordsteps.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMimeData>
#include <QTimer>

namespace telvora::field {
namespace {

// How much text an input method is shown on either side of the caret.
constexpr int kSurroundingReach = 512;

} // namespace

bool AmountField::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // The keys the field handles are its own while it has the focus.
        auto *key = static_cast<QKeyEvent *>(event);
        const auto action = keyAction(*key);
        if ((action && *action != KeyAction::LeaveToWindow)
            || (!m_readOnly && typesText(*key) && !(key->modifiers() & Qt::AltModifier))) {
            event->accept();
            return true;
        }
    } else if (event->type() == QEvent::ContentsRectChange) {
        updateLine();
    }
    return QWidget::event(event);
}

void AmountField::keyPressEvent(QKeyEvent *event)
{
    if (const auto action = keyAction(*event)) {
        if (*action == KeyAction::LeaveToWindow) {
            event->ignore(); // the window's default and cancel buttons
            return;
        }
        perform(*action);
        // Whatever is selected after a key the field took is the X11
        // selection, as in a line edit.
        copyToSelectionClipboard();
    } else if (typesText(*event)) {
        if (m_readOnly) {
            event->ignore();
            return;
        }
        // A key that yields only an invisible character leaves all as it was.
        if (const QString typed = cleaned(event->text(), selectionStart(), selectionEnd()); !typed.isEmpty())
            replace(selectionStart(), selectionEnd(), typed, EditText::EditKind::Type);
    } else if ((event->modifiers() & Qt::ControlModifier)
               && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        // A line edit takes these for its completer, which a field does not
        // have; what is selected is still the X11 selection after them.
        copyToSelectionClipboard();
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    restartBlink();
    event->accept();
}

void AmountField::deleteWord(bool forward, bool orNext)
{
    const QString &text = m_text.text();
    const int cursor = m_text.cursor();
    moveCursor(forward ? nextWordBoundary(text, cursor) : previousWordBoundary(text, cursor), true);
    if (hasSelectedText())
        deleteSelection();
    else if (orNext)
        perform(KeyAction::DeleteCharacterAfter);
}

void AmountField::perform(KeyAction action)
{
    const bool editable = !m_readOnly;
    const int cursor = m_text.cursor();
    const QString &text = m_text.text();
    const auto step = [&](bool forward) { return m_view.step(cursor, forward, QTextLayout::SkipCharacters); };
    // Windows' Left and Right leave a selection a character from the caret;
    // elsewhere they go to the selection's edge.
    const bool fromEdge = hasSelectedText() && !usesWindowsKeys();
    switch (action) {
    case KeyAction::Undo:
        return undo();
    case KeyAction::Redo:
        return redo();
    case KeyAction::SelectAll:
        return selectAll();
    case KeyAction::Copy:
        return copy();
    case KeyAction::Cut:
        return cut();
    case KeyAction::Paste:
        return paste();
    case KeyAction::PasteSelection:
        return pasteFrom(QClipboard::Selection);
    case KeyAction::DeleteToEnd:
    case KeyAction::DeleteLine:
        if (!editable)
            return;
        if (action == KeyAction::DeleteLine)
            selectAll();
        else
            setSelection(cursor, m_text.size() - cursor);
        copy();
        if (hasSelectedText())
            deleteSelection();
        else
            perform(KeyAction::DeleteCharacterAfter);
        return;
    case KeyAction::LeaveToWindow:
        return;
    case KeyAction::ToStart:
    case KeyAction::SelectToStart:
        return moveCursor(0, action == KeyAction::SelectToStart);
    case KeyAction::ToEnd:
    case KeyAction::SelectToEnd:
        return moveCursor(m_text.size(), action == KeyAction::SelectToEnd);
    case KeyAction::NextCharacter:
        return moveCursor(fromEdge ? selectionEnd() : step(true), false);
    case KeyAction::PreviousCharacter:
        return moveCursor(fromEdge ? selectionStart() : step(false), false);
    case KeyAction::SelectNextCharacter:
        return moveCursor(step(true), true);
    case KeyAction::SelectPreviousCharacter:
        return moveCursor(step(false), true);
    case KeyAction::NextWord:
        return moveCursor(nextWordBoundary(text, cursor), false);
    case KeyAction::PreviousWord:
        return moveCursor(previousWordBoundary(text, cursor), false);
    case KeyAction::SelectNextWord:
        return moveCursor(nextWordBoundary(text, cursor), true);
    case KeyAction::SelectPreviousWord:
        return moveCursor(previousWordBoundary(text, cursor), true);
    case KeyAction::DeleteWordAfter:
    case KeyAction::DeleteWordBefore:
    case KeyAction::DeleteWordBeforeOrNext:
        if (editable)
            deleteWord(action == KeyAction::DeleteWordAfter, action != KeyAction::DeleteWordBefore);
        return;
    case KeyAction::DeleteCharacterAfter:
    case KeyAction::DeleteCodePointBefore:
        break;
    }
    if (!editable)
        return;
    if (hasSelectedText())
        return deleteSelection();
    switch (action) {
    case KeyAction::DeleteCharacterAfter:
        if (cursor < text.size()) {
            // The whole character after the caret, however many code points
            // it has (a letter with thousands of marks is one).
            const TextPiece next = textPiece(text, cursor, TextUnit::Character, TextSide::At);
            replace(cursor, std::max(next.end, cursor + 1), QString(), EditText::EditKind::Delete);
        }
        return;
    case KeyAction::DeleteCodePointBefore:
        if (cursor > 0) {
            // One code point back, not one character: a base letter keeps
            // its accents' removal one key at a time, as line edits do.
            int from = cursor - 1;
            if (from > 0 && text.at(from).isLowSurrogate() && text.at(from - 1).isHighSurrogate())
                --from;
            replace(from, cursor, QString(), EditText::EditKind::Backspace);
        }
        return;
    default:
        return;
    }
}

void AmountField::inputMethodEvent(QInputMethodEvent *event)
{
    if (m_readOnly) {
        event->ignore();
        return;
    }
    if (cleaned(event->commitString(), selectionStart(), selectionEnd()).isEmpty() && event->replacementLength() <= 0) {
        event->accept();
        return;
    }
    // A commit that would make the text too long is refused before the
    // selection goes (it counts as long as it comes, before cleaning).
    if (!admits(lengthAfterCommit(*event))) {
        event->accept();
        return;
    }
    // As a line edit takes it: what is selected goes first; then the range
    // the input method names, from the caret (it may be anything), is
    // replaced by what it commits, as typing.
    deleteSelection();
    const qint64 cursor = m_text.cursor();
    const qint64 from = std::clamp<qint64>(cursor + event->replacementStart(), 0, m_text.size());
    const qint64 to = std::clamp<qint64>(from + std::max(0, event->replacementLength()), from, m_text.size());
    if (to > from)
        m_text.select(int(to), int(from));
    else
        m_text.moveCursor(int(from), false);
    const QString commit = cleaned(event->commitString(), int(from), int(to));
    replace(int(from), int(to), commit, EditText::EditKind::Type);
    // What is committed leaves the caret after it; a removal alone leaves
    // the caret by the characters it stood by, as a line edit does.
    if (commit.isEmpty()) {
        const qint64 removedBefore = std::max<qint64>(0, std::min(cursor, to) - from);
        m_text.moveCursor(int(cursor - removedBefore), false);
        edited();
    }
    event->accept();
}

qsizetype AmountField::lengthAfterCommit(const QInputMethodEvent &event) const
{
    // What inputMethodEvent() does: the selection goes, then the range from
    // the caret is replaced.
    const qint64 rest = m_text.size() - (selectionEnd() - selectionStart());
    const qint64 caret = hasSelectedText() ? selectionStart() : m_text.cursor();
    const qint64 from = std::clamp<qint64>(caret + event.replacementStart(), 0, rest);
    const qint64 to = std::clamp<qint64>(from + std::max(0, event.replacementLength()), from, rest);
    return rest - (to - from) + event.commitString().size();
}

QVariant AmountField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const int cursor = m_text.cursor();
    const int from = std::max(0, cursor - kSurroundingReach);
    const int to = std::min(m_text.size(), cursor + kSurroundingReach);
    switch (query) {
    case Qt::ImEnabled:
        return !m_readOnly;
    case Qt::ImCursorRectangle:
        return cursorRect();
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return cursor - from;
    case Qt::ImAnchorPosition:
        return std::clamp(m_text.anchor(), from, to) - from;
    case Qt::ImSurroundingText:
        return m_text.text().mid(from, to - from);
    case Qt::ImCurrentSelection:
        return selectedText();
    case Qt::ImMaximumTextLength:
        return {};
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void AmountField::mousePressEvent(QMouseEvent *event)
{
    // Every button but the right one places the caret, as in a line edit:
    // the middle one too, before it pastes the X11 selection (or in a
    // read-only field, or where there is no such selection).
    if (event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    if (m_tripleClickTimer.isActive()
        && (event->position().toPoint() - m_tripleClickAt).manhattanLength() < QApplication::startDragDistance()) {
        selectAll();
        return;
    }
    moveCursor(positionAt(event->position().toPoint()), event->modifiers() & Qt::ShiftModifier);
}

void AmountField::mouseMoveEvent(QMouseEvent *event)
{
    // The press grabbed the mouse: a drag that began here goes on here.
    if (event->buttons() & Qt::LeftButton)
        moveCursor(positionAt(event->position().toPoint()), true);
}

void AmountField::mouseReleaseEvent(QMouseEvent *event)
{
    // What is selected when the button comes up is the X11 selection: a
    // double-click dragged back to nothing leaves it as it was.
    if (event->button() == Qt::LeftButton) {
        copyToSelectionClipboard();
    } else if (event->button() == Qt::MiddleButton && !m_readOnly
               && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteFrom(QClipboard::Selection);
    }
}

void AmountField::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    selectWordAt(positionAt(event->position().toPoint()));
    m_tripleClickAt = event->position().toPoint();
    m_tripleClickTimer.start(QApplication::doubleClickInterval(), this);
}

void AmountField::timerEvent(QTimerEvent *event)
{
    if (event->timerId() == m_tripleClickTimer.timerId())
        m_tripleClickTimer.stop();
    else
        QWidget::timerEvent(event);
}

void AmountField::focusInEvent(QFocusEvent *event)
{
    // Tabbing into a field selects its text, as in every line edit.
    const Qt::FocusReason reason = event->reason();
    if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason)
        && !hasSelectedText())
        selectAll();
    restartBlink();
    update();
    QWidget::focusInEvent(event);
}

void AmountField::focusOutEvent(QFocusEvent *event)
{
    // The selection stays when the whole window loses the focus or a menu
    // opens, and always in a field that keeps it.
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !m_keepsSelection)
        deselect();
    m_blink->stop();
    m_caretOn = false;
    update();
    QWidget::focusOutEvent(event);
}

void AmountField::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    const auto add = [&](const QString &caption, QKeySequence::StandardKey key, bool enabled, auto slot) {
        QAction *action = menu.addAction(caption, this, slot);
        action->setShortcut(QKeySequence(key));
        action->setEnabled(enabled);
    };
    // A read-only field's menu only copies and selects, as a line edit's.
    if (!m_readOnly) {
        add(tr("&Buat Asal"), QKeySequence::Undo, isUndoAvailable(), &AmountField::undo);
        add(tr("Buat S&emula"), QKeySequence::Redo, isRedoAvailable(), &AmountField::redo);
        menu.addSeparator();
        add(tr("&Potong"), QKeySequence::Cut, hasSelectedText(), &AmountField::cut);
    }
    add(tr("&Salin"), QKeySequence::Copy, hasSelectedText(), &AmountField::copy);
    if (!m_readOnly) {
        add(tr("&Tampal"), QKeySequence::Paste, !QGuiApplication::clipboard()->text().isEmpty(), &AmountField::paste);
        // A deletion from the menu is a step of undo of its own.
        add(tr("&Hapus"), QKeySequence::Delete, hasSelectedText(), [this] {
            deleteSelection();
            m_text.separate();
        });
    }
    menu.addSeparator();
    const bool allSelected = selectionStart() == 0 && selectionEnd() == m_text.size();
    add(tr("Pilih Se&mua"), QKeySequence::SelectAll, !m_text.text().isEmpty() && !allSelected, &AmountField::selectAll);
    menu.exec(event->globalPos());
}

void AmountField::dragEnterEvent(QDragEnterEvent *event)
{
    dragMoveEvent(event);
}

void AmountField::dragMoveEvent(QDragMoveEvent *event)
{
    // The caret shows where a drop would land, as in a line edit.
    if (m_readOnly || !event->mimeData()->hasText())
        return;
    event->acceptProposedAction();
    moveCursor(positionAt(event->position().toPoint()), false);
    m_dropCaret = true;
    updateCaret();
}

void AmountField::dragLeaveEvent(QDragLeaveEvent *)
{
    if (m_dropCaret) {
        m_dropCaret = false;
        updateCaret();
    }
}

void AmountField::dropEvent(QDropEvent *event)
{
    m_dropCaret = false;
    // A drop too long for the field is refused before the caret moves to
    // it: nothing changes.
    if (m_readOnly || !event->mimeData()->hasText() || !admits(m_text.size() + event->mimeData()->text().size())) {
        event->ignore();
        update();
        return;
    }
    moveCursor(positionAt(event->position().toPoint()), false);
    event->acceptProposedAction();
    // Typed text, for undo: what is typed right after the drop goes on its
    // step, as in a line edit.
    const QString clean = cleaned(event->mimeData()->text(), selectionStart(), selectionEnd());
    if (!clean.isEmpty())
        replace(selectionStart(), selectionEnd(), clean, EditText::EditKind::Type);
    else
        update();
}

} // namespace telvora::field
