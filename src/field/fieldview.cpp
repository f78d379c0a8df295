// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "field/fieldview.h"

#include "field/edittext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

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

// Shows a long single line through a window that scrolls, laying out just a stretch of text (a
// run) around the place of interest. The scroll state is a text position, m_anchor, and the
// distance m_offset from it to the view's right edge, so it holds without measuring the whole
// text. For a change of text, beforeReplace() must come while the old text is still there, then
// textReplaced(), then ensureCursorVisible() to settle the scroll. Drawing and hit testing convert
// between text positions and positions in the run, and a position outside the run is clamped to
// its nearer end here.
qreal FieldView::Run::x(int position) const
{
    return layout->lineAt(0).cursorToX(std::clamp(position, start, end) - start);
}

void FieldView::setLine(const QRect &line, const QFont &font)
{
    m_line = line;
    // The cache check in runAround() compares the revision and the range but not the font, so a
    // new font has to invalidate the run.
    if (font != m_font) {
        m_font = font;
        invalidate();
    }
}

void FieldView::beforeReplace(int from)
{
    if (from < m_knownPhase.position)
        m_knownPhase = {};
    if (from > m_anchor || m_anchor - from > runReach())
        return;
    const Run run = runAround(from, m_anchor);
    if (from < run.start || m_anchor > run.end)
        return;
    m_offset += run.x(m_anchor) - run.x(from);
    m_anchor = from;
}

void FieldView::textReplaced(int from, const QString &removed, const QString &inserted)
{
    const int to = from + int(removed.size());
    if (m_anchor <= from)
        return;
    // The view stood far right of the change (nearer, beforeReplace() moved
    // it to the change): as a line edit's, it stays where it stood from the
    // text's start, now that what is before it is wider or narrower (by
    // the advances: tabs between are not reckoned).
    if (m_anchor >= to) {
        m_offset += widthOf(removed) - widthOf(inserted);
        m_anchor += int(inserted.size()) - int(removed.size());
    } else {
        m_offset += widthOf(QStringView(removed).first(m_anchor - from));
        m_anchor = from;
    }
}

void FieldView::reset()
{
    m_knownPhase = {};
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
    const qint64 phase = phaseAt(start);
    if (phase != 0 && shown.contains(QLatin1Char('\t'))) {
        // The tabs stop where the line edit's stop, counted from the text's
        // start: a stop each tab distance, the first one phase short of it.
        const qint64 stop = tabStop64();
        qint64 reach = phase;
        for (int i = start; i < end; ++i)
            reach += text.at(i) == QLatin1Char('\t') ? stop : qint64(std::ceil(advance(i) * 64));
        // The engine scales the positions as it scales its own stops, which
        // stand 80 apart before it does.
        const qreal scale = qreal(stop) / (64 * 80);
        QList<QTextOption::Tab> stops;
        for (qint64 at = stop; at - stop <= reach; at += stop)
            stops.append(QTextOption::Tab(qreal(at - phase) / 64 / scale, QTextOption::LeftTab));
        option.setTabs(stops);
    }
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    layout->createLine();
    layout->endLayout();
    m_cachedRun = Run{start, end, qreal(phase) / 64, std::move(layout)};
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
    // As a line edit places its text, in its own terms: its scroll, the x
    // of the text at the line's left edge, in whole pixels; the caret's x
    // and the width the text takes, rounded, all from the text's start (a
    // run that begins further on knows that place up to whole tab stops,
    // which is all that sets where the pixels fall). Right-aligned while
    // the text fits; else the caret just inside the line where it went out
    // of it, and no blank after the text's end or before its start.
    const qreal phase = run.phase;
    const qint64 caret = qRound64(phase + run.x(cursor));
    // A text that goes on past the run is wider than any line.
    const qint64 widthUsed = run.end == size ? qRound64(phase + run.layout->lineAt(0).naturalTextWidth()) + 1
                                             : std::numeric_limits<int>::max();
    const auto next = [&](qint64 scroll) {
        if (run.start == 0 && widthUsed <= width)
            return widthUsed - width + 1;
        if (caret - scroll >= width)
            return caret - width + 1;
        if (caret - scroll < 0 && scroll < widthUsed) // a view wholly past the end shows the end
            return caret;
        if (widthUsed - scroll < width)
            return widthUsed - width + 1;
        return run.start == 0 ? std::max<qint64>(0, scroll) : scroll;
    };
    // A line edit takes a step each time it paints, which it does again
    // soon (the caret blinks): where the steps come to rest.
    qint64 scroll = qRound64(phase + viewRight(run)) - (width - 2);
    for (int step = 0; step < 4; ++step) {
        const qint64 then = std::exchange(scroll, next(scroll));
        if (scroll == then)
            break;
    }
    m_anchor = cursor;
    m_offset = qreal(scroll + (width - 2)) - phase - run.x(cursor);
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
    const QTextLine line = run.layout->lineAt(0);
    const qreal at = x - origin(run);
    int inRun = line.xToCursor(at);
    // Qt answers the line's end for a point in the right half of a letter
    // with a combining accent: the nearer edge of the letter under it.
    const int on = line.xToCursor(at, QTextLine::CursorOnCharacter);
    const int after = run.layout->nextCursorPosition(on);
    if (inRun != on && inRun != after)
        inRun = at - line.cursorToX(on) < line.cursorToX(after) - at ? on : after;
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
    return advanceIn(m_text.text(), offset);
}

qreal FieldView::advanceIn(QStringView text, qsizetype offset) const
{
    const QChar c = text.at(offset);
    if (c.unicode() >= 0x20 && c.unicode() < 0x7F && !m_advances.empty() && m_advances[c.unicode()] != 0)
        return m_advances[c.unicode()];
    // The second half of a pair has no width of its own: the first has it.
    if (c.isLowSurrogate() && offset > 0 && text.at(offset - 1).isHighSurrogate())
        return 0;
    const bool asSpace = drawnAsSpace(c);
    if (c.isHighSurrogate() && offset + 1 < text.size() && text.at(offset + 1).isLowSurrogate())
        return QFontMetricsF(m_font).horizontalAdvance(text.sliced(offset, 2).toString());
    if (m_advances.empty())
        m_advances.assign(0x10000, 0);
    const char16_t unit = asSpace ? u' ' : c.unicode();
    float &known = m_advances[unit];
    if (known == 0)
        // A character that draws nothing stays 0 and is measured each time.
        known = float(QFontMetricsF(m_font).horizontalAdvance(QChar(unit)));
    return known;
}

qint64 FieldView::width64(int from, int to) const
{
    // Each character's advance, with what kerning gives it before the
    // next; a pair of printable ASCII characters from a table, the rest
    // measured.
    const QStringView text(m_text.text());
    if (m_pairWidths64.empty())
        m_pairWidths64.assign(kPrintableAscii * kPrintableAscii, kNotMeasured);
    const auto slot = [](char16_t c) { return std::size_t(c) - 0x20U; };
    qint64 sum = 0;
    for (int i = from; i < to; ++i) {
        const bool last = i + 1 >= text.size();
        const std::size_t a = slot(text[i].unicode());
        const std::size_t b = last ? kPrintableAscii : slot(text[i + 1].unicode());
        const auto measured = [&] { return qRound64((advance(i) + (last ? 0 : kerning(text[i], text[i + 1]))) * 64); };
        if (a < kPrintableAscii && b < kPrintableAscii) {
            qint32 &width = m_pairWidths64[a * kPrintableAscii + b];
            if (width == kNotMeasured)
                width = qint32(measured());
            sum += width;
        } else {
            sum += measured();
        }
    }
    return sum;
}

qreal FieldView::kerning(QChar first, QChar second) const
{
    // Asked only of printable ASCII, a table of its pairs filled as they
    // come: the signs, digits and letters of amounts.
    const auto slot = [](QChar c) { return std::size_t(c.unicode()) - 0x20U; };
    const std::size_t a = slot(first);
    const std::size_t b = slot(second);
    if (a >= kPrintableAscii || b >= kPrintableAscii)
        return 0;
    if (m_kerning.empty())
        m_kerning.assign(kPrintableAscii * kPrintableAscii, std::numeric_limits<float>::quiet_NaN());
    float &known = m_kerning[a * kPrintableAscii + b];
    if (std::isnan(known)) {
        const QFontMetricsF metrics(m_font);
        known = float(metrics.horizontalAdvance(QString(first) + second) - metrics.horizontalAdvance(first)
                      - metrics.horizontalAdvance(second));
    }
    return known;
}

qreal FieldView::widthOf(QStringView text) const
{
    qreal width = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        width += advanceIn(text, i);
    return width;
}

qint64 FieldView::tabStop64() const
{
    if (m_tabStop64 == 0) {
        // A tab at the line's start reaches the first stop.
        QTextLayout tab(QStringLiteral("\t"), m_font);
        tab.beginLayout();
        const QTextLine line = tab.createLine();
        tab.endLayout();
        m_tabStop64 = std::max<qint64>(1, qRound64(line.naturalTextWidth() * 64));
    }
    return m_tabStop64;
}

qint64 FieldView::phaseAt(int position) const
{
    const QStringView text(m_text.text());
    const qint64 stop = tabStop64();
    KnownPhase &known = m_knownPhase;
    if (known.position > text.size())
        known = {};
    qint64 phase = 0;
    if (known.position <= position) {
        // On from the last place, or from the last tab since.
        int from = known.position;
        phase = known.phase;
        if (const qsizetype tab = text.sliced(from, position - from).lastIndexOf(u'\t'); tab >= 0) {
            from += int(tab) + 1;
            phase = 0;
        }
        phase += width64(from, position);
    } else if (!text.sliced(position, known.position - position).contains(u'\t')) {
        // Back from the last place.
        phase = known.phase - width64(position, known.position);
    } else {
        // On from the last tab before it, or from the text's start.
        phase = width64(int(text.first(position).lastIndexOf(u'\t')) + 1, position);
    }
    phase = ((phase % stop) + stop) % stop;
    known = {position, phase};
    return phase;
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
