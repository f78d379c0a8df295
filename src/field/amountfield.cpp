// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "field/amountfield.h"

#include "ui/devicepixels.h"
#include "ui/invisibles.h"
#include "ui/textboundaries.h"

#include <QAccessible>
#include <QAccessibleWidget>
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
#include <QPainter>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace telvora::field {
namespace {

// The room a line edit leaves between its frame and its text.
constexpr int kHorizontalMargin = 2;
// How much text an input method is shown on either side of the caret.
constexpr int kSurroundingReach = 512;

// Whether a key press types its text, as a line edit decides it: a
// character that draws nothing (some layouts give one for Ctrl+Shift) is
// typed, to be dropped; otherwise Ctrl alone (not AltGr, which is Ctrl+Alt)
// types nothing.
bool typesText(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty())
        return false;
    const QChar c = text.at(0);
    if (ui::drawsNothing(text.toUcs4().value(0)))
        return true;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (mods == Qt::ControlModifier || mods == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    return c.isPrint() || c.category() == QChar::Other_PrivateUse
           || (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

// What a screen reader means by a boundary, in the field's own terms.
ui::TextUnit unitOf(QAccessible::TextBoundaryType type)
{
    switch (type) {
    case QAccessible::CharBoundary:
        return ui::TextUnit::Character;
    case QAccessible::WordBoundary:
        return ui::TextUnit::Word;
    case QAccessible::SentenceBoundary:
        return ui::TextUnit::Sentence;
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
        return ui::TextUnit::Line;
    case QAccessible::NoBoundary:
        break;
    }
    return ui::TextUnit::Whole;
}

// What a screen reader reads and edits: the whole text, the caret and the
// selection, as for any line edit.
class AccessibleAmountField final : public QAccessibleWidget,
                                    public QAccessibleTextInterface,
                                    public QAccessibleEditableTextInterface {
public:
    explicit AccessibleAmountField(AmountField *field) : QAccessibleWidget(field, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Value ? field()->text() : QAccessibleWidget::text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value && !field()->isReadOnly())
            field()->setText(text);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        if (field()->isReadOnly())
            s.readOnly = true;
        else
            s.editable = true;
        s.selectableText = true;
        return s;
    }

    // Text
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = offset;
        *end = offset;
        return {};
    }
    int cursorPosition() const override { return field()->cursorPosition(); }
    QRect characterRect(int offset) const override
    {
        const QRect r = field()->characterRect(offset);
        return r.isEmpty() ? QRect() : QRect(field()->mapToGlobal(r.topLeft()), r.size());
    }
    int selectionCount() const override { return field()->hasSelectedText() ? 1 : 0; }
    int offsetAtPoint(const QPoint &point) const override { return field()->positionAt(field()->mapFromGlobal(point)); }
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && field()->hasSelectedText()) {
            *start = field()->selectionStart();
            *end = field()->selectionEnd();
        }
    }
    QString text(int start, int end) const override
    {
        const QString all = field()->text();
        start = std::clamp(start, 0, int(all.size()));
        end = std::clamp(end < 0 ? int(all.size()) : end, start, int(all.size()));
        return all.mid(start, end - start);
    }
    int characterCount() const override { return int(field()->text().size()); }
    void removeSelection(int) override { field()->deselect(); }
    void setCursorPosition(int position) override { field()->setCursorPosition(position); }
    void setSelection(int index, int start, int end) override
    {
        // Either way round, as a line edit takes it; ends beyond the text
        // stop at it.
        const qint64 size = field()->text().size();
        const int from = int(std::clamp<qint64>(start, 0, size));
        const int to = int(std::clamp<qint64>(end, 0, size));
        if (index == 0)
            field()->setSelection(from, to - from);
    }
    void scrollToSubstring(int start, int end) override
    {
        field()->setCursorPosition(end);
        field()->setCursorPosition(start);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return piece(offset, type, ui::TextSide::Before, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return piece(offset, type, ui::TextSide::After, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return piece(offset, type, ui::TextSide::At, start, end);
    }

    // Editable text
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override
    {
        if (offset >= 0 && offset <= field()->text().size())
            replaceText(offset, offset, text);
    }
    void replaceText(int start, int end, const QString &text) override
    {
        ui::TextRange range;
        if (field()->isReadOnly() || !ui::clampRange(field()->text().size(), start, end, &range))
            return;
        field()->setSelection(range.start, range.end - range.start);
        field()->insert(text);
    }

private:
    AmountField *field() const { return static_cast<AmountField *>(object()); }

    // -2 is the caret, as for a line edit.
    QString piece(int offset, QAccessible::TextBoundaryType type, ui::TextSide side, int *start, int *end) const
    {
        const ui::TextPiece found =
            ui::textPiece(field()->text(), offset == -2 ? field()->cursorPosition() : offset, unitOf(type), side);
        *start = found.start;
        *end = found.end;
        return found.text;
    }
};

QAccessibleInterface *accessibleAmountField(const QString &className, QObject *object)
{
    if (className == QLatin1String(AmountField::staticMetaObject.className()))
        if (auto *field = qobject_cast<AmountField *>(object))
            return new AccessibleAmountField(field);
    return nullptr;
}

void notifyAccessibility(QAccessibleEvent *event)
{
    if (QAccessible::isActive())
        QAccessible::updateAccessibility(event);
}

} // namespace

qreal AmountField::Run::x(int position) const
{
    return layout->lineAt(0).cursorToX(std::clamp(position, start, end) - start);
}

AmountField::AmountField(QWidget *parent) : QWidget(parent), m_blink(new QTimer(this))
{
    static const bool accessible = [] {
        QAccessible::installFactory(accessibleAmountField);
        return true;
    }();
    Q_UNUSED(accessible)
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
}

AmountField::~AmountField() = default;

void AmountField::setText(const QString &text)
{
    const QString before = m_text;
    m_text = ui::withoutInvisibles(text);
    ++m_revision;
    m_undo.clear();
    m_undoCharacters = 0;
    m_redo.clear();
    m_cursor = m_anchor = int(m_text.size());
    m_viewAnchor = m_cursor;
    m_viewOffset = 0;
    ensureCursorVisible();
    update();
    QAccessibleTextUpdateEvent changed(this, 0, before, m_text);
    notifyAccessibility(&changed);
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
    const int size = int(m_text.size());
    start = std::clamp(start, 0, size);
    const int end = int(std::clamp<qint64>(qint64(start) + length, 0, size));
    m_anchor = start;
    m_cursor = end;
    ensureCursorVisible();
    update();
    reportCaret();
}

void AmountField::selectAll()
{
    setSelection(0, int(m_text.size()));
}

void AmountField::deselect()
{
    if (!hasSelectedText())
        return;
    m_anchor = m_cursor;
    update();
    reportCaret();
}

QString AmountField::selectedText() const
{
    return m_text.mid(selectionStart(), selectionEnd() - selectionStart());
}

void AmountField::insert(const QString &text)
{
    if (m_readOnly)
        return;
    const QString clean = ui::withoutInvisibles(text);
    if (clean.isEmpty() && !hasSelectedText())
        return;
    replace(selectionStart(), selectionEnd(), clean, false);
}

void AmountField::replace(int from, int to, const QString &text, bool typed, bool record)
{
    if (record) {
        m_redo.clear();
        Edit *last = m_undo.empty() ? nullptr : &m_undo.back();
        if (typed && from == to && last && last->typed && last->position + last->inserted.size() == from) {
            last->inserted += text;
            m_undoCharacters += text.size();
        } else {
            m_undo.push_back({from, m_text.mid(from, to - from), text, m_cursor, m_anchor, typed});
            m_undoCharacters += charactersOf(m_undo.back());
        }
        keepUndoBounded();
    }
    const QString removed = QAccessible::isActive() ? m_text.mid(from, to - from) : QString();
    m_text.replace(from, to - from, text);
    ++m_revision;
    const int delta = int(text.size()) - (to - from);
    if (m_viewAnchor >= to)
        m_viewAnchor += delta;
    else if (m_viewAnchor > from)
        m_viewAnchor = from;
    m_cursor = m_anchor = from + int(text.size());
    ensureCursorVisible();
    restartBlink();
    update();
    if (!removed.isEmpty()) {
        QAccessibleTextRemoveEvent gone(this, from, removed);
        notifyAccessibility(&gone);
    }
    if (!text.isEmpty()) {
        QAccessibleTextInsertEvent added(this, from, text);
        notifyAccessibility(&added);
    }
    reportCaret();
}

void AmountField::keepUndoBounded()
{
    while (m_undo.size() > 1 && (m_undo.size() > kMaxUndoSteps || m_undoCharacters > kMaxUndoCharacters)) {
        m_undoCharacters -= charactersOf(m_undo.front());
        m_undo.pop_front();
    }
}

void AmountField::deleteSelection()
{
    if (hasSelectedText())
        replace(selectionStart(), selectionEnd(), QString(), false);
}

void AmountField::undo()
{
    if (m_readOnly || m_undo.empty())
        return;
    Edit e = std::move(m_undo.back());
    m_undo.pop_back();
    m_undoCharacters -= charactersOf(e);
    replace(e.position, e.position + int(e.inserted.size()), e.removed, false, false);
    m_cursor = e.cursorBefore;
    m_anchor = e.anchorBefore;
    ensureCursorVisible();
    reportCaret();
    m_redo.push_back(std::move(e));
}

void AmountField::redo()
{
    if (m_readOnly || m_redo.empty())
        return;
    Edit e = std::move(m_redo.back());
    m_redo.pop_back();
    replace(e.position, e.position + int(e.removed.size()), e.inserted, false, false);
    e.typed = false; // a redone edit takes no more typing into it
    m_undoCharacters += charactersOf(e);
    m_undo.push_back(std::move(e));
    keepUndoBounded();
}

void AmountField::cut()
{
    if (m_readOnly || !hasSelectedText())
        return;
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
    if (m_readOnly)
        return;
    insert(QGuiApplication::clipboard()->text());
}

void AmountField::copyToSelectionClipboard() const
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (hasSelectedText() && clipboard->supportsSelection())
        clipboard->setText(selectedText(), QClipboard::Selection);
}

void AmountField::moveCursor(int position, bool select)
{
    m_cursor = std::clamp(position, 0, int(m_text.size()));
    if (!select)
        m_anchor = m_cursor;
    ensureCursorVisible();
    restartBlink();
    update();
    reportCaret();
}

void AmountField::reportCaret()
{
    // As a line edit tells it: a selection that changed (or went) first,
    // then a caret that moved, unless a selection holds it.
    const int start = hasSelectedText() ? selectionStart() : -1;
    const int end = hasSelectedText() ? selectionEnd() : -1;
    if (start != m_reportedSelectionStart || end != m_reportedSelectionEnd) {
        m_reportedSelectionStart = start;
        m_reportedSelectionEnd = end;
        QAccessibleTextSelectionEvent selected(this, start, end);
        selected.setCursorPosition(m_cursor);
        notifyAccessibility(&selected);
    }
    if (m_cursor != m_reportedCursor) {
        m_reportedCursor = m_cursor;
        if (!hasSelectedText()) {
            QAccessibleTextCursorEvent moved(this, m_cursor);
            notifyAccessibility(&moved);
        }
    }
}

int AmountField::cursorStep(int position, bool forward, QTextLayout::CursorMode mode) const
{
    const Run run = runAround(position, position);
    const int inRun = position - run.start;
    return run.start
           + (forward ? run.layout->nextCursorPosition(inRun, mode) : run.layout->previousCursorPosition(inRun, mode));
}

void AmountField::selectWordAt(int position)
{
    const int next = std::min(position + 1, int(m_text.size()));
    const int start = cursorStep(next, false, QTextLayout::SkipWords);
    int end = cursorStep(start, true, QTextLayout::SkipWords);
    while (end > position && end > start && m_text.at(end - 1).isSpace())
        --end;
    m_anchor = start;
    moveCursor(end, true);
}

void AmountField::restartBlink()
{
    if (!hasFocus())
        return;
    m_caretOn = true;
    m_blink->start();
}

void AmountField::updateCaret()
{
    update(cursorRect());
}

// --- the view ----------------------------------------------------------------

int AmountField::runReach() const
{
    // Characters on either side of a position that are laid out with it:
    // enough for a whole view of characters a third of a pixel wide.
    return std::max(64, 3 * lineRect().width());
}

AmountField::Run AmountField::runAround(int from, int to) const
{
    const int size = int(m_text.size());
    const int reach = runReach();
    const int wantStart = std::max(0, from - reach / 2);
    const int wantEnd = std::min(size, to + reach / 2);
    if (m_cachedRevision == m_revision && m_cachedRun.start <= wantStart && m_cachedRun.end >= wantEnd)
        return m_cachedRun;

    int start = std::max(0, from - reach);
    int end = std::min(size, to + reach);
    if (start > 0 && m_text.at(start).isLowSurrogate())
        --start;
    if (end < size && end > 0 && m_text.at(end - 1).isHighSurrogate())
        ++end;
    // What a line edit draws for the characters it has no glyph for: a tab,
    // a line break and the other controls show as spaces.
    QString shown = m_text.mid(start, end - start);
    for (QChar &c : shown)
        if (c.unicode() < 0x20 || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    auto layout = std::make_shared<QTextLayout>(shown, font());
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    m_cachedRun = Run{start, end, std::move(layout)};
    m_cachedRevision = m_revision;
    return m_cachedRun;
}

QRect AmountField::lineRect() const
{
    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.rect = contentsRect();
    panel.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this);
    panel.state |= QStyle::State_Sunken;
    const QRect r = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    const int height = QFontMetrics(font()).height();
    const int top = r.y() + (r.height() - height + 1) / 2;
    return {r.x() + kHorizontalMargin, top, std::max(0, r.width() - 2 * kHorizontalMargin), height};
}

void AmountField::ensureCursorVisible()
{
    const int size = int(m_text.size());
    // The text ends a pixel short of the line's end, which leaves room for
    // the caret after it.
    const qreal width = std::max(1, lineRect().width() - 2);
    const int reach = runReach();
    if (size <= reach) {
        const Run all = runAround(0, size);
        if (all.x(size) - all.x(0) <= width) { // it all fits: flush right
            m_viewAnchor = size;
            m_viewOffset = 0;
            return;
        }
    }
    m_viewAnchor = std::clamp(m_viewAnchor, 0, size);
    if (std::abs(m_cursor - m_viewAnchor) > reach) {
        m_viewOffset = m_cursor > m_viewAnchor ? 0 : width;
        m_viewAnchor = m_cursor;
    }
    const Run run = runAround(std::min(m_cursor, m_viewAnchor), std::max(m_cursor, m_viewAnchor));
    const qreal caret = run.x(m_cursor);
    if (caret < viewRight(run) - width) {
        m_viewAnchor = m_cursor;
        m_viewOffset = width;
    } else if (caret > viewRight(run)) {
        m_viewAnchor = m_cursor;
        m_viewOffset = 0;
    }
    // No blank beside a text longer than the view.
    if (run.end == size && viewRight(run) > run.x(size)) {
        m_viewAnchor = size;
        m_viewOffset = 0;
    } else if (run.start == 0 && viewRight(run) - width < run.x(0)) {
        m_viewAnchor = 0;
        m_viewOffset = width;
    }
}

QRect AmountField::cursorRect() const
{
    const QRect line = lineRect();
    const Run run = runAround(m_viewAnchor, m_viewAnchor);
    if (m_cursor < run.start || m_cursor > run.end)
        return {};
    const qreal origin = line.left() + (line.width() - 2) - viewRight(run);
    const int x = int(std::floor(origin + run.x(m_cursor)));
    return {x - 2, line.top(), 5, line.height()};
}

int AmountField::positionAt(QPoint point) const
{
    const QRect line = lineRect();
    const Run run = runAround(m_viewAnchor, m_viewAnchor);
    const qreal origin = line.left() + (line.width() - 2) - viewRight(run);
    const int inRun = run.layout->lineAt(0).xToCursor(point.x() - origin);
    return std::clamp(run.start + inRun, 0, int(m_text.size()));
}

QRect AmountField::characterRect(int offset) const
{
    const QRect line = lineRect();
    const Run run = runAround(m_viewAnchor, m_viewAnchor);
    if (offset < run.start || offset >= run.end)
        return {};
    const qreal origin = line.left() + (line.width() - 2) - viewRight(run);
    const int next = run.start + run.layout->nextCursorPosition(offset - run.start);
    const QRectF box(origin + run.x(offset), line.top(), run.x(next) - run.x(offset), line.height());
    const QRect shown = box.toAlignedRect().intersected(line);
    return shown.width() > 0 ? shown : QRect();
}

QSize AmountField::sizeHint() const
{
    const QFontMetrics fm(font());
    QStyleOptionFrame panel;
    panel.initFrom(this);
    panel.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this);
    const QSize text(fm.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * kHorizontalMargin, fm.height() + 2);
    return style()->sizeFromContents(QStyle::CT_LineEdit, &panel, text, this);
}

QSize AmountField::minimumSizeHint() const
{
    const QFontMetrics fm(font());
    return {fm.maxWidth() + 2 * kHorizontalMargin + 4, fm.height() + 4};
}

// --- events ------------------------------------------------------------------

void AmountField::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionFrame panel;
    panel.initFrom(this);
    // The frame whole on every side at a fractional scale too.
    panel.rect = ui::fitToDevicePixels(contentsRect(), painter.deviceTransform());
    panel.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, this);
    panel.state |= QStyle::State_Sunken;
    if (m_readOnly)
        panel.state |= QStyle::State_ReadOnly;
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);

    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this);
    painter.setClipRect(contents);
    painter.setPen(palette().color(QPalette::Text));
    const QRect line = lineRect();
    const Run run = runAround(m_viewAnchor, m_viewAnchor);
    const QPointF origin(line.left() + (line.width() - 2) - viewRight(run), line.top());
    QList<QTextLayout::FormatRange> selections;
    if (hasSelectedText()) {
        const int from = std::max(selectionStart(), run.start);
        const int to = std::min(selectionEnd(), run.end);
        if (from < to) {
            QTextLayout::FormatRange selected;
            selected.start = from - run.start;
            selected.length = to - from;
            selected.format.setBackground(palette().brush(QPalette::Highlight));
            selected.format.setForeground(palette().brush(QPalette::HighlightedText));
            selections.append(selected);
        }
    }
    run.layout->draw(&painter, origin, selections, contents);
    if (hasFocus() && m_caretOn && m_cursor >= run.start && m_cursor <= run.end)
        run.layout->drawCursor(&painter, origin, m_cursor - run.start,
                               style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, this));
}

void AmountField::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    ensureCursorVisible();
}

void AmountField::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        ++m_revision;
        ensureCursorVisible();
        update();
    }
}

bool AmountField::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        // The keys a line edit handles are its own while it has the focus.
        auto *key = static_cast<QKeyEvent *>(event);
        using K = QKeySequence;
        for (K::StandardKey k : {K::Copy,
                                 K::Paste,
                                 K::Cut,
                                 K::Undo,
                                 K::Redo,
                                 K::SelectAll,
                                 K::Delete,
                                 K::DeleteEndOfWord,
                                 K::DeleteStartOfWord,
                                 K::MoveToNextChar,
                                 K::MoveToPreviousChar,
                                 K::MoveToNextWord,
                                 K::MoveToPreviousWord,
                                 K::MoveToStartOfLine,
                                 K::MoveToEndOfLine,
                                 K::SelectNextChar,
                                 K::SelectPreviousChar,
                                 K::SelectNextWord,
                                 K::SelectPreviousWord,
                                 K::SelectStartOfLine,
                                 K::SelectEndOfLine}) {
            if (key->matches(k)) {
                event->accept();
                return true;
            }
        }
        if (key->key() == Qt::Key_Home || key->key() == Qt::Key_End || key->key() == Qt::Key_Backspace
            || (!m_readOnly && typesText(key) && !(key->modifiers() & Qt::AltModifier))) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void AmountField::keyPressEvent(QKeyEvent *event)
{
    using K = QKeySequence;
    const bool editable = !m_readOnly;
    bool selecting = false;
    if (event == K::Undo) {
        undo();
    } else if (event == K::Redo) {
        redo();
    } else if (event == K::SelectAll) {
        selectAll();
        selecting = true;
    } else if (event == K::Copy) {
        copy();
    } else if (event == K::Cut) {
        cut();
    } else if (event == K::Paste) {
        paste();
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Escape) {
        event->ignore(); // the window's to handle
        return;
    } else if (event == K::MoveToStartOfLine || event == K::MoveToStartOfBlock || event == K::MoveToStartOfDocument) {
        moveCursor(0, false);
    } else if (event == K::MoveToEndOfLine || event == K::MoveToEndOfBlock || event == K::MoveToEndOfDocument) {
        moveCursor(int(m_text.size()), false);
    } else if (event == K::SelectStartOfLine || event == K::SelectStartOfBlock || event == K::SelectStartOfDocument) {
        moveCursor(0, true);
        selecting = true;
    } else if (event == K::SelectEndOfLine || event == K::SelectEndOfBlock || event == K::SelectEndOfDocument) {
        moveCursor(int(m_text.size()), true);
        selecting = true;
    } else if (event == K::MoveToNextChar) {
        moveCursor(hasSelectedText() ? selectionEnd() : cursorStep(m_cursor, true, QTextLayout::SkipCharacters), false);
    } else if (event == K::MoveToPreviousChar) {
        moveCursor(hasSelectedText() ? selectionStart() : cursorStep(m_cursor, false, QTextLayout::SkipCharacters),
                   false);
    } else if (event == K::SelectNextChar) {
        moveCursor(cursorStep(m_cursor, true, QTextLayout::SkipCharacters), true);
        selecting = true;
    } else if (event == K::SelectPreviousChar) {
        moveCursor(cursorStep(m_cursor, false, QTextLayout::SkipCharacters), true);
        selecting = true;
    } else if (event == K::MoveToNextWord) {
        moveCursor(cursorStep(m_cursor, true, QTextLayout::SkipWords), false);
    } else if (event == K::MoveToPreviousWord) {
        moveCursor(cursorStep(m_cursor, false, QTextLayout::SkipWords), false);
    } else if (event == K::SelectNextWord) {
        moveCursor(cursorStep(m_cursor, true, QTextLayout::SkipWords), true);
        selecting = true;
    } else if (event == K::SelectPreviousWord) {
        moveCursor(cursorStep(m_cursor, false, QTextLayout::SkipWords), true);
        selecting = true;
    } else if (event == K::DeleteEndOfWord) {
        if (editable && !hasSelectedText())
            replace(m_cursor, cursorStep(m_cursor, true, QTextLayout::SkipWords), QString(), false);
        else if (editable)
            deleteSelection();
    } else if (event == K::DeleteStartOfWord) {
        if (editable && !hasSelectedText())
            replace(cursorStep(m_cursor, false, QTextLayout::SkipWords), m_cursor, QString(), false);
        else if (editable)
            deleteSelection();
    } else if (event->key() == Qt::Key_Delete && !(event->modifiers() & ~Qt::KeypadModifier)) {
        if (editable && hasSelectedText())
            deleteSelection();
        else if (editable && m_cursor < m_text.size()) {
            // The whole character after the caret, however many code points
            // it has (a letter with thousands of marks is one).
            const ui::TextPiece next = ui::textPiece(m_text, m_cursor, ui::TextUnit::Character, ui::TextSide::At);
            replace(m_cursor, std::max(next.end, m_cursor + 1), QString(), false);
        }
    } else if (event->key() == Qt::Key_Backspace && !(event->modifiers() & Qt::ControlModifier)) {
        if (editable && hasSelectedText()) {
            deleteSelection();
        } else if (editable && m_cursor > 0) {
            // One code point back, not one character: a base letter keeps
            // its accents' removal one key at a time, as line edits do.
            int from = m_cursor - 1;
            if (from > 0 && m_text.at(from).isLowSurrogate() && m_text.at(from - 1).isHighSurrogate())
                --from;
            replace(from, m_cursor, QString(), false);
        }
    } else if (typesText(event)) {
        if (!editable) {
            event->ignore();
            return;
        }
        // A key that yields only an invisible character leaves all as it was.
        if (const QString typed = ui::withoutInvisibles(event->text()); !typed.isEmpty())
            replace(selectionStart(), selectionEnd(), typed, !hasSelectedText());
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    if (selecting)
        copyToSelectionClipboard();
    restartBlink();
    event->accept();
}

void AmountField::inputMethodEvent(QInputMethodEvent *event)
{
    if (m_readOnly) {
        event->ignore();
        return;
    }
    if (event->replacementLength() > 0) {
        // The range is the input method's to say, and may be anything.
        const qint64 from = std::clamp<qint64>(qint64(m_cursor) + event->replacementStart(), 0, m_text.size());
        const qint64 to = std::clamp<qint64>(from + event->replacementLength(), from, m_text.size());
        setSelection(int(from), int(to - from));
    }
    const QString commit = ui::withoutInvisibles(event->commitString());
    if (!commit.isEmpty() || (event->replacementLength() > 0 && hasSelectedText()))
        replace(selectionStart(), selectionEnd(), commit, false);
    event->accept();
}

QVariant AmountField::inputMethodQuery(Qt::InputMethodQuery query) const
{
    const int from = std::max(0, m_cursor - kSurroundingReach);
    const int to = std::min(int(m_text.size()), m_cursor + kSurroundingReach);
    switch (query) {
    case Qt::ImEnabled:
        return !m_readOnly;
    case Qt::ImCursorRectangle:
        return cursorRect();
    case Qt::ImFont:
        return font();
    case Qt::ImCursorPosition:
        return m_cursor - from;
    case Qt::ImAnchorPosition:
        return std::clamp(m_anchor, from, to) - from;
    case Qt::ImSurroundingText:
        return m_text.mid(from, to - from);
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
    if (event->button() != Qt::LeftButton) {
        event->ignore();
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
    if (event->button() == Qt::LeftButton) {
        copyToSelectionClipboard();
    } else if (event->button() == Qt::MiddleButton && !m_readOnly
               && QGuiApplication::clipboard()->supportsSelection()) {
        moveCursor(positionAt(event->position().toPoint()), false);
        insert(QGuiApplication::clipboard()->text(QClipboard::Selection));
    }
}

void AmountField::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    selectWordAt(positionAt(event->position().toPoint()));
    copyToSelectionClipboard();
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
    const bool editable = !m_readOnly;
    const auto add = [&](const QString &caption, QKeySequence::StandardKey key, bool enabled, auto slot) {
        QAction *action = menu.addAction(caption, this, slot);
        action->setShortcut(QKeySequence(key));
        action->setEnabled(enabled);
    };
    add(QStringLiteral("&Buat Asal"), QKeySequence::Undo, editable && isUndoAvailable(), &AmountField::undo);
    add(QStringLiteral("Buat S&emula"), QKeySequence::Redo, editable && isRedoAvailable(), &AmountField::redo);
    menu.addSeparator();
    add(QStringLiteral("&Potong"), QKeySequence::Cut, editable && hasSelectedText(), &AmountField::cut);
    add(QStringLiteral("&Salin"), QKeySequence::Copy, hasSelectedText(), &AmountField::copy);
    add(QStringLiteral("&Tampal"), QKeySequence::Paste, editable && !QGuiApplication::clipboard()->text().isEmpty(),
        &AmountField::paste);
    add(QStringLiteral("&Hapus"), QKeySequence::Delete, editable && hasSelectedText(), &AmountField::deleteSelection);
    menu.addSeparator();
    add(QStringLiteral("Pilih Se&mua"), QKeySequence::SelectAll, !m_text.isEmpty(), &AmountField::selectAll);
    menu.exec(event->globalPos());
}

void AmountField::dragEnterEvent(QDragEnterEvent *event)
{
    if (!m_readOnly && event->mimeData()->hasText())
        event->acceptProposedAction();
}

void AmountField::dragMoveEvent(QDragMoveEvent *event)
{
    if (!m_readOnly && event->mimeData()->hasText())
        event->acceptProposedAction();
}

void AmountField::dropEvent(QDropEvent *event)
{
    if (m_readOnly || !event->mimeData()->hasText())
        return;
    moveCursor(positionAt(event->position().toPoint()), false);
    insert(event->mimeData()->text());
    event->acceptProposedAction();
}

} // namespace telvora::field
