// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "field/fieldview.h"

#include "field/edittext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>

namespace telvora::field {
namespace {

// What a line edit draws for the characters it has no glyph for: a line
// break, the other controls and the object replacement character show as
// spaces; a tab stays a tab.
bool drawnAsSpace(QChar c)
{
    return (c.unicode() < 0x20 && c != QLatin1Char('\t')) || c == QChar::LineSeparator || c == QChar::ParagraphSeparator
           || c == QChar::ObjectReplacementCharacter;
}

} // namespace

qreal FieldView::Run::x(int position) const
{
    return layout->lineAt(0).cursorToX(std::clamp(position, start, end) - start);
}

void FieldView::setLine(const QRect &line, const QFont &font)
{
    m_line = line;
    if (font != m_font) {
        m_font = font;
        invalidate();
    }
}

void FieldView::beforeReplace(int from)
{
    if (from > m_anchor || m_anchor - from > runReach())
        return;
    const Run run = runAround(from, m_anchor);
    if (from < run.start || m_anchor > run.end)
        return;
    m_offset += run.x(m_anchor) - run.x(from);
    m_anchor = from;
}

void FieldView::textReplaced(int from, int to, int insertedLength)
{
    const int delta = insertedLength - (to - from);
    if (m_anchor > from && m_anchor >= to)
        m_anchor += delta;
    else if (m_anchor > from)
        m_anchor = from;
}

void FieldView::reset()
{
    m_anchor = m_text.cursor();
    m_offset = 0;
}

int FieldView::runReach() const
{
    // Characters on either side of a position that are laid out with it:
    // enough for a whole view of characters a third of a pixel wide.
    return std::max(64, 3 * m_line.width());
}

FieldView::Run FieldView::runAround(int from, int to) const
{
    const QString &text = m_text.text();
    const int size = int(text.size());
    const int reach = runReach();
    const int wantStart = std::max(0, from - reach / 2);
    const int wantEnd = std::min(size, to + reach / 2);
    if (m_cachedRevision == m_text.revision() && m_cachedRun.start <= wantStart && m_cachedRun.end >= wantEnd)
        return m_cachedRun;

    int start = std::max(0, from - reach);
    int end = std::min(size, to + reach);
    if (start > 0 && text.at(start).isLowSurrogate())
        --start;
    if (end < size && end > 0 && text.at(end - 1).isHighSurrogate())
        ++end;
    QString shown = text.mid(start, end - start);
    for (QChar &c : shown)
        if (drawnAsSpace(c))
            c = QLatin1Char(' ');
    auto layout = std::make_shared<QTextLayout>(shown, m_font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    m_cachedRun = Run{start, end, std::move(layout)};
    m_cachedRevision = m_text.revision();
    return m_cachedRun;
}

void FieldView::settle() const
{
    if (!m_stale)
        return;
    // The view is the widget's own, never const; it moves only when it is
    // looked at, as a line edit's does when it paints.
    auto *self = const_cast<FieldView *>(this);
    self->m_stale = false;
    self->scrollToCursor();
}

void FieldView::scrollToCursor()
{
    const int size = m_text.size();
    const int cursor = m_text.cursor();
    const int width = m_line.width();
    const int reach = runReach();
    m_anchor = std::clamp(m_anchor, 0, size);
    if (std::abs(cursor - m_anchor) > reach) { // far: the caret at the edge it came in by
        m_offset = cursor > m_anchor ? -1 : width - 2;
        m_anchor = cursor;
    }
    // A text of more characters than a run holds is wider than the line.
    const Run run =
        size <= reach ? runAround(0, size) : runAround(std::min(cursor, m_anchor), std::max(cursor, m_anchor));
    // Where a line edit puts its text, as the x of the text that stands at
    // the line's last pixel but one: right-aligned while it all fits; else
    // the caret just inside the line where it went out of it; no blank after
    // the text's end, or before its start. (A line edit scrolls by whole
    // pixels from the text's start; the field, which lays out only a stretch
    // of a long text, keeps the fractions.)
    const auto place = [&](int at, qreal right) {
        m_anchor = at;
        m_offset = right - run.x(at);
    };
    const qreal caret = run.x(cursor);
    const qreal right = viewRight(run);
    // The width takes in a last glyph that reaches past its advance.
    const qreal used = run.layout->lineAt(0).naturalTextWidth();
    const bool fits = run.start == 0 && run.end == size && std::round(used) + 1 <= width;
    const qreal beyond = std::round(caret - right);
    const bool caretRight = beyond >= 2;
    // A caret left of the line brings it into view at the left edge while
    // the text's end is in view or right of it; a view that stands wholly
    // past the end (what it showed was deleted) shows the end instead.
    const bool pastTheEnd = run.end == size && right - used >= width - 1;
    const bool caretLeft = beyond < -(width - 2) && !pastTheEnd;
    if (fits || (!caretRight && !caretLeft && run.end == size && std::round(right - used) > -1))
        place(size, used);
    else if (caretRight)
        place(cursor, caret - 1);
    else if (caretLeft)
        place(cursor, caret + width - 2);
    else if (run.start == 0 && right < width - 2)
        place(0, width - 2);
}

QRect FieldView::cursorRect() const
{
    settle();
    const Run run = visibleRun();
    const int cursor = m_text.cursor();
    if (cursor < run.start || cursor > run.end)
        return {};
    const int x = int(std::floor(origin(run) + run.x(cursor)));
    return {x - 2, m_line.top(), 5, m_line.height()};
}

int FieldView::positionAt(int x) const
{
    settle();
    const Run run = visibleRun();
    const int inRun = run.layout->lineAt(0).xToCursor(x - origin(run));
    return std::clamp(run.start + inRun, 0, m_text.size());
}

QRect FieldView::characterRect(int offset) const
{
    const int size = m_text.size();
    if (offset < 0 || offset > size)
        return {};
    settle();
    const Run run = visibleRun();
    qreal left = 0;
    qreal width = 1;
    if (offset >= run.start && offset < run.end) {
        const int next = run.start + run.layout->nextCursorPosition(offset - run.start);
        left = run.x(offset);
        width = run.x(next) - left;
    } else if (offset == run.end && offset == size) {
        left = run.x(offset);
    } else {
        left = farLeft(run, offset);
        if (offset < size)
            width = advance(offset);
    }
    // Out to whole pixels, as QRectF::toAlignedRect() does (the boxes of a
    // range are asked a million at a time).
    const qreal x = viewOrigin(run) + left;
    const int from = int(std::floor(x));
    const int to = int(std::ceil(x + std::max<qreal>(width, 1)));
    return {from, m_line.top(), to - from, m_line.height()};
}

qreal FieldView::viewOrigin(const Run &run) const
{
    // Reckoned once while the view stands still: a range's box asks for
    // every character in turn, and each reckoning lays out a line.
    const Origin now{m_text.revision(), run.start, run.end, m_anchor, m_offset, m_line, 0};
    if (!m_origin.sameView(now)) {
        m_origin = now;
        m_origin.x = origin(run);
    }
    return m_origin.x;
}

qreal FieldView::advance(int offset) const
{
    const QString &text = m_text.text();
    const QChar c = text.at(offset);
    if (c.unicode() >= 0x20 && c.unicode() < 0x7F && !m_advances.empty() && m_advances[c.unicode()] != 0)
        return m_advances[c.unicode()];
    // The second half of a pair has no width of its own: the first has it.
    if (c.isLowSurrogate() && offset > 0 && text.at(offset - 1).isHighSurrogate())
        return 0;
    const bool asSpace = drawnAsSpace(c);
    if (c.isHighSurrogate() && offset + 1 < text.size() && text.at(offset + 1).isLowSurrogate())
        return QFontMetricsF(m_font).horizontalAdvance(text.mid(offset, 2));
    if (m_advances.empty())
        m_advances.assign(0x10000, 0);
    const char16_t unit = asSpace ? u' ' : c.unicode();
    float &known = m_advances[unit];
    if (known == 0)
        // A character that draws nothing stays 0 and is measured each time.
        known = float(QFontMetricsF(m_font).horizontalAdvance(QChar(unit)));
    return known;
}

qreal FieldView::farLeft(const Run &run, int offset) const
{
    const bool before = offset < run.start;
    // Walks from the run's edge on that side, or from the last place asked
    // when it lies on the same side.
    FarPlace &last = m_farPlace;
    const bool sameRun = last.revision == m_text.revision() && last.runStart == run.start && last.runEnd == run.end;
    const bool lastOnThisSide = sameRun && (before ? last.offset <= run.start : last.offset >= run.end);
    const int edge = before ? run.start : run.end;
    int from = last.offset;
    qreal left = last.left;
    if (!lastOnThisSide || std::abs(last.offset - offset) >= std::abs(edge - offset)) {
        from = edge;
        left = run.x(edge);
    }
    for (int i = from; i < offset; ++i)
        left += advance(i);
    for (int i = from - 1; i >= offset; --i)
        left -= advance(i);
    last = {m_text.revision(), run.start, run.end, offset, left};
    return left;
}

int FieldView::step(int position, bool forward, QTextLayout::CursorMode mode) const
{
    const Run run = runAround(position, position);
    const int inRun = position - run.start;
    return run.start
           + (forward ? run.layout->nextCursorPosition(inRun, mode) : run.layout->previousCursorPosition(inRun, mode));
}

void FieldView::draw(QPainter &painter, const QRect &clip, const QPalette &palette, int caretWidth) const
{
    settle();
    const Run run = visibleRun();
    const QPointF at(origin(run), m_line.top());
    QList<QTextLayout::FormatRange> selections;
    if (m_text.hasSelection()) {
        const int from = std::max(m_text.selectionStart(), run.start);
        const int to = std::min(m_text.selectionEnd(), run.end);
        if (from < to) {
            QTextLayout::FormatRange selected;
            selected.start = from - run.start;
            selected.length = to - from;
            selected.format.setBackground(palette.brush(QPalette::Highlight));
            selected.format.setForeground(palette.brush(QPalette::HighlightedText));
            selections.append(selected);
        }
    }
    run.layout->draw(&painter, at, selections, clip);
    const int cursor = m_text.cursor();
    if (caretWidth > 0 && cursor >= run.start && cursor <= run.end)
        run.layout->drawCursor(&painter, at, cursor - run.start, caretWidth);
}

} // namespace telvora::field
