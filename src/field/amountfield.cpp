// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "field/amountfield.h"

#include "field/accessiblefield.h"
#include "field/devicepixels.h"
#include "field/invisibles.h"
#include "field/wordsteps.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTimer>

namespace telvora::field {
namespace {

// The room a line edit leaves between its frame and its text.
constexpr int kHorizontalMargin = 2;

} // namespace

// The blink timer is set up here but not started; restartBlink starts it once the field has the
// focus. Its interval is half the platform's flash time, as one flash is the caret on and then
// off: 1000 ms gives 500. A flash time of zero or less falls back to 500 ms.
AmountField::AmountField(QWidget *parent) : QWidget(parent), m_blink(new QTimer(this))
{
    installAccessibleField();
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    setBackgroundRole(QPalette::Base);
    setCursor(Qt::IBeamCursor);
    setAcceptDrops(true);
    setSizePolicy(QSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed, QSizePolicy::LineEdit));
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    m_blink->setInterval(flash > 0 ? flash / 2 : 500);
    connect(m_blink, &QTimer::timeout, this, [this] {
        m_caretOn = !m_caretOn;
        updateCaret();
    });
    updateLine();
}

AmountField::~AmountField() = default;

// --- the text ------------------------------------------------------------------

void AmountField::setText(const QString &text)
{
    // Kept before the reset, since the update event has to carry the old text beside the new one.
    const QString before = m_text.text();
    // Neither admits() nor m_readOnly is asked: this is the program's way in, and it works in a
    // read-only field and past kMaxLength.
    m_text.reset(withoutInvisibles(text));
    // Comes after the text is replaced and before the caret is looked for, so that the scroll
    // position is worked out on the new text.
    m_view.reset();
    ensureCursorVisible();
    update();
    QAccessibleTextUpdateEvent updated(this, 0, before, m_text.text());
    notifyAccessibility(&updated);
    reportCaret();
}

void AmountField::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    setAttribute(Qt::WA_InputMethodEnabled, !readOnly);
    update();
}

void AmountField::setCursorPosition(int position)
{
    moveCursor(position, false);
}

void AmountField::setSelection(int start, int length)
{
    start = std::clamp(start, 0, m_text.size());
    // The end is added up in 64 bits, as start + length may pass what an int holds, and then
    // clamped. In a text of 10, start 8 with length 5 selects 8 to 10; with length -3 it selects
    // from 8 back to 5, leaving the caret at 5.
    m_text.select(start, int(std::clamp<qint64>(qint64(start) + length, 0, m_text.size())));
    ensureCursorVisible();
    update();
    reportCaret();
}

void AmountField::selectAll()
{
    // As in a line edit, the caret goes from the start to the end, which
    // ends the step of undo that typing makes.
    if (m_text.size() > 0)
        m_text.separate();
    setSelection(0, m_text.size());
}

void AmountField::deselect()
{
    if (!hasSelectedText())
        return;
    // An empty selection at the caret drops the highlight and leaves the caret where it is, so the
    // view need not scroll.
    m_text.select(m_text.cursor(), m_text.cursor());
    update();
    reportCaret();
}

void AmountField::insert(const QString &text)
{
    if (m_readOnly)
        return;
    const QString clean = cleaned(text, selectionStart(), selectionEnd());
    // Empty text still goes on when something is selected: it then deletes the selection, which is
    // how a screen reader's deleteText works.
    if (clean.isEmpty() && !hasSelectedText())
        return;
    // What is put in at once is a step of its own, as a paste is.
    m_text.separate();
    replace(selectionStart(), selectionEnd(), clean, EditText::EditKind::Type);
    m_text.separate();
}

QString AmountField::cleaned(const QString &text, int from, int to) const
{
    const QStringView all(m_text.text());
    // The neighbours are what would remain on either side: for "abcdef" with from 2 and to 4 they
    // are "ab" and "ef". Both positions must lie within the text.
    return withoutInvisibles(text, all.first(from), all.sliced(to));
}

bool AmountField::admits(qsizetype length)
{
    // The limit itself is still taken: 1048576 characters pass, 1048577 do not. A refusal emits
    // the signal here, so callers simply return.
    if (length <= kMaxLength)
        return true;
    emit editTooLong(length);
    return false;
}

void AmountField::replace(int from, int to, const QString &text, EditText::EditKind kind)
{
    // Counts the text as it would be afterwards: 1048570 characters with 4 replaced by 20 would
    // make 1048586, and the edit is refused before the view or the text is touched.
    if (!admits(qsizetype(m_text.size()) - (to - from) + text.size()))
        return;
    // The view is told twice: here while the old text still stands, and in textChanged once the
    // new one does. The replacement has to stay between the two.
    m_view.beforeReplace(from);
    if (const auto change = m_text.replace(from, to, text, kind))
        textChanged(*change);
    edited();
}

void AmountField::textChanged(const EditText::Change &change)
{
    // The view is brought up to date before any event goes out, because a screen reader may answer
    // an event by asking where characters stand. A replacement is told as a removal, then an
    // insertion.
    m_view.textReplaced(change.position, change.removed, change.inserted);
    if (!change.removed.isEmpty()) {
        QAccessibleTextRemoveEvent gone(this, change.position, change.removed);
        notifyAccessibility(&gone);
    }
    if (!change.inserted.isEmpty()) {
        QAccessibleTextInsertEvent added(this, change.position, change.inserted);
        notifyAccessibility(&added);
    }
}

void AmountField::edited()
{
    ensureCursorVisible();
    restartBlink();
    update();
    reportCaret();
}

void AmountField::deleteSelection()
{
    // Read-only is not looked at here; the caller checks it first, as cut() does.
    if (hasSelectedText())
        replace(selectionStart(), selectionEnd(), QString(), EditText::EditKind::Delete);
}

void AmountField::undo()
{
    if (!m_readOnly && m_text.canUndo())
        stepHistory(&EditText::undo);
}

void AmountField::redo()
{
    if (!m_readOnly && m_text.canRedo())
        stepHistory(&EditText::redo);
}

void AmountField::stepHistory(HistoryStep step)
{
    // One undo or redo may hold several changes. The view's preparation is handed in as a
    // callback, each change returned is then told on its own, and edited() runs once at the end,
    // so the caret is reported only where it finally lands.
    const auto before = [this](int from) { m_view.beforeReplace(from); };
    for (const EditText::Change &change : (m_text.*step)(before))
        textChanged(change);
    edited();
}

void AmountField::cut()
{
    if (m_readOnly || !hasSelectedText())
        return;
    // Copying has to come first, as the deletion takes the selection with it.
    copy();
    deleteSelection();
}

void AmountField::copy() const
{
    if (hasSelectedText())
        QGuiApplication::clipboard()->setText(selectedText());
}

void AmountField::paste()
{
    pasteFrom(QClipboard::Clipboard);
}

void AmountField::pasteFrom(QClipboard::Mode mode)
{
    if (m_readOnly)
        return;
    // Going through insert() gives a paste its cleaning, its length limit and its own step of
    // undo.
    insert(QGuiApplication::clipboard()->text(mode));
}

void AmountField::copyToSelectionClipboard() const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Only some platforms, such as X11, have a selection clipboard; elsewhere nothing is written.
    if (hasSelectedText() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void AmountField::moveCursor(int position, bool select)
{
    // A caret that moves ends the step of undo that typing makes.
    if (std::clamp(position, 0, m_text.size()) != m_text.cursor())
        m_text.separate();
    m_text.moveCursor(position, select);
    ensureCursorVisible();
    restartBlink();
    update();
    reportCaret();
}

void AmountField::reportCaret()
{
    // As a line edit tells it: a selection that changed (or went) first,
    // then a caret that moved, unless a selection holds it.
    const int cursor = m_text.cursor();
    // No selection is told as -1 and -1, the values the reported fields start with, so a field
    // that never had one sends no selection event.
    const int start = hasSelectedText() ? selectionStart() : -1;
    const int end = hasSelectedText() ? selectionEnd() : -1;
    if (start != m_reportedSelectionStart || end != m_reportedSelectionEnd) {
        m_reportedSelectionStart = start;
        m_reportedSelectionEnd = end;
        QAccessibleTextSelectionEvent selected(this, start, end);
        selected.setCursorPosition(cursor);
        notifyAccessibility(&selected);
    }
    if (cursor != m_reportedCursor) {
        // Noted even when a selection keeps the event back. Selecting 0 to 5 sends only a
        // selection event; a later deselect with the caret still at 5 then reports the selection
        // gone, and no caret move.
        m_reportedCursor = cursor;
        if (!hasSelectedText()) {
            QAccessibleTextCursorEvent moved(this, cursor);
            notifyAccessibility(&moved);
        }
    }
}

void AmountField::selectWordAt(int position)
{
    const QString &text = m_text.text();
    // Looking back from one past the position finds the word that starts right at it, rather than
    // the one before. At the text's end there is no further character, so the search starts from
    // the end itself.
    const int next = std::min(position + 1, m_text.size());
    const int start = previousWordBoundary(text, next);
    int end = nextWordBoundary(text, start);
    // Spaces after the word are left out of the selection, but the end never goes back past the
    // position asked for, nor before the start.
    while (end > position && end > start && text.at(end - 1).isSpace())
        --end;
    // In one move, so that the view scrolls only as far as the caret at the
    // word's end needs, as a line edit's does.
    if (start != m_text.cursor() || end != start)
        m_text.separate();
    m_text.select(start, end);
    ensureCursorVisible();
    restartBlink();
    update();
    reportCaret();
}

void AmountField::restartBlink()
{
    if (!hasFocus())
        return;
    // Lit at once and timed afresh, the caret stays visible while the user types or moves it,
    // rather than vanishing in mid-blink.
    m_caretOn = true;
    m_blink->start();
}

// --- the frame and the line ------------------------------------------------------

QStyleOptionFrame AmountField::frameOption(const QRect &rect) const
{
    QStyleOptionFrame panel;
    panel.initFrom(this);
    // Set after initFrom, which fills in the widget's own rectangle.
    panel.rect = rect;
    panel.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this);
    panel.state |= QStyle::State_Sunken;
    if (m_readOnly)
        panel.state |= QStyle::State_ReadOnly;
    return panel;
}

QRect AmountField::lineRect() const
{
    const QStyleOptionFrame panel = frameOption(contentsRect());
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const int height = QFontMetrics(font()).height();
    // Centres the line, with an odd spare pixel going above it: a height of 15 in 20 leaves 3
    // above and 2 below.
    const int top = r.y() + (r.height() - height + 1) / 2;
    return {r.x() + kHorizontalMargin, top, std::max(0, r.width() - 2 * kHorizontalMargin), height};
}

void AmountField::updateLine()
{
    m_view.setLine(lineRect(), font());
    // A line of another width or font may leave the caret outside the visible part.
    ensureCursorVisible();
}

QSize AmountField::sizeHint() const
{
    const QFontMetrics fm(font());
    const QStyleOptionFrame panel = frameOption(rect());
    // Room for 17 letters x: at 7 pixels each, 119 plus the two margins makes 123. The style then
    // adds its frame.
    const QSize text(fm.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * kHorizontalMargin, fm.height() + 2);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &panel, text, this);
}

QSize AmountField::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    return {fm.maxWidth() + 2 * kHorizontalMargin + 4, fm.height() + 4};
}

void AmountField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // The frame whole on every side at a fractional scale too.
    const QStyleOptionFrame panel = frameOption(fitToDevicePixels(contentsRect(), painter.deviceTransform()));
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    // Taken from the fitted frame, not from lineRect(), so that the text is clipped inside the
    // frame as it was drawn.
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    painter.setClipRect(contents);
    painter.setPen(palette().color(QPalette::Text));
    const bool caret = (hasFocus() && m_caretOn) || m_dropCaret;
    // A caret width of 0 stands for no caret, in the dark half of a blink or without focus or a
    // drag.
    m_view.draw(painter, contents, palette(),
                caret ? style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this) : 0);
}

void AmountField::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateLine();
}

void AmountField::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // What was measured with the old font or style is dropped before updateLine() places the
        // caret anew.
        m_view.invalidate();
        updateLine();
        update();
    }
}

} // namespace telvora::field
