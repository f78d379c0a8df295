// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "field/textboundaries.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <optional>

namespace telvora::field {
namespace {

using Finder = QTextBoundaryFinder;
constexpr Finder::BoundaryReasons kItemEdge = Finder::StartOfItem | Finder::EndOfItem;

// Texts up to this size are searched whole; longer ones in a stretch of
// this size around the offset, doubled while a piece reaches its edges.
constexpr qsizetype kStretch = 4096;
// How near a stretch's cut edge the search may come before the stretch is
// taken as too short: the boundary rules look a few characters either way.
constexpr qsizetype kMargin = 512;

// A finder over one stretch of the text that notes how far it went.
class Walk {
public:
    Walk(Finder::BoundaryType type, QStringView stretch, qsizetype offset)
        : m_finder(type, stretch), m_size(stretch.size()), m_low(offset), m_high(offset)
    {
        m_finder.setPosition(offset);
    }
    qsizetype position() const { return m_finder.position(); }
    bool atItemEdge() const { return bool(m_finder.boundaryReasons() & kItemEdge); }
    qsizetype previous()
    {
        m_forward = false;
        return note(m_finder.toPreviousBoundary());
    }
    qsizetype next()
    {
        m_forward = true;
        return note(m_finder.toNextBoundary());
    }
    void restart(qsizetype at)
    {
        m_finder.setPosition(at);
        note(at);
    }
    // How far the walk went: -1 when it ran off the start, size + 1 off the end.
    qsizetype low() const { return m_low; }
    qsizetype high() const { return m_high; }

private:
    qsizetype note(qsizetype at)
    {
        if (at < 0) {
            // A finder gives up at either end: the step says which.
            if (m_forward)
                m_high = m_size + 1;
            else
                m_low = -1;
        } else {
            m_low = std::min(m_low, at);
            m_high = std::max(m_high, at);
        }
        return at;
    }

    Finder m_finder;
    qsizetype m_size;
    qsizetype m_low;
    qsizetype m_high;
    bool m_forward = false;
};

struct Span {
    qsizetype start;
    qsizetype end;
};

// The three searches of a line edit, on a stretch; positions are the
// stretch's. Each stops: a finder that runs off an end is taken to stand
// at that end.
Span before(Walk &w)
{
    // The item edge at or before the offset ends the piece...
    while (!w.atItemEdge()) {
        if (w.previous() <= 0)
            break;
    }
    const qsizetype end = w.position();
    // ...and the one before that starts it (none before 0: a line edit
    // answers -1 there, and so does this).
    qsizetype start = -1;
    while (true) {
        const qsizetype p = w.previous();
        if (p <= 0) {
            start = p;
            break;
        }
        if (w.atItemEdge()) {
            start = p;
            break;
        }
    }
    return {start, end};
}

Span at(Walk &w, qsizetype size)
{
    while (!w.atItemEdge()) {
        const qsizetype p = w.previous();
        if (p < 0) {
            // Before the first edge of its kind: the piece starts at 0.
            w.restart(0);
            break;
        }
        if (p == 0)
            break;
    }
    const qsizetype start = w.position();
    if (start >= size)
        return {start, start}; // at the end: the empty piece there
    while (true) {
        const qsizetype p = w.next();
        if (p < 0 || p >= size)
            return {start, size};
        if (w.atItemEdge())
            return {start, p};
    }
}

Span after(Walk &w, qsizetype size)
{
    const auto toEdge = [&] {
        while (true) {
            const qsizetype p = w.next();
            if (w.atItemEdge())
                return p;
            if (p < 0 || p >= size)
                return p < 0 ? qsizetype(-1) : p;
        }
    };
    const qsizetype start = toEdge();
    if (start < 0)
        return {-1, -1};
    const qsizetype end = toEdge();
    if (end < 0 || start == end)
        return {-1, -1};
    return {start, end};
}

// The line pieces: lines end after a line feed, as Qt counts them.
TextPiece lineAround(QStringView text, qsizetype offset, TextSide side)
{
    const qsizetype length = text.size();
    if (side == TextSide::After) {
        offset = text.indexOf(QChar::LineFeed, std::min(offset, length - 1));
        if (offset < 0)
            return {};
        ++offset;
    } else if (side == TextSide::Before) {
        offset = text.lastIndexOf(QChar::LineFeed, std::max<qsizetype>(offset - 1, 0));
        if (offset < 0)
            return {};
    }
    qsizetype start = offset > 0 ? text.lastIndexOf(QChar::LineFeed, offset - 1) : -1;
    ++start;
    qsizetype end = text.indexOf(QChar::LineFeed, std::min(offset, length - 1)) + 1;
    if (end <= 0 || end > length)
        end = length;
    return {int(start), int(end), text.sliced(start, std::max<qsizetype>(0, end - start)).toString()};
}

} // namespace

TextPiece textPiece(QStringView text, int offset, TextUnit unit, TextSide side)
{
    const qsizetype size = text.size();
    qsizetype at0 = offset == -1 ? size : qsizetype(offset);
    if (text.isEmpty() || at0 < 0 || at0 > size)
        return {};
    if (side == TextSide::Before && at0 == 0)
        return {};
    if (side == TextSide::After && at0 == size)
        return {};

    Finder::BoundaryType type = Finder::Grapheme;
    switch (unit) {
    case TextUnit::Character:
        if (side == TextSide::At && at0 == size)
            return {};
        type = Finder::Grapheme;
        break;
    case TextUnit::Word:
        type = Finder::Word;
        break;
    case TextUnit::Sentence:
        type = Finder::Sentence;
        break;
    case TextUnit::Line:
        return lineAround(text, at0, side);
    case TextUnit::Whole:
        if (side != TextSide::At)
            return {};
        return {0, int(size), text.toString()};
    }

    for (qsizetype reach = kStretch;; reach *= 2) {
        qsizetype from = 0;
        qsizetype to = size;
        if (size > reach) {
            from = std::max<qsizetype>(0, at0 - reach / 2);
            to = std::min(size, from + reach);
            from = std::max<qsizetype>(0, to - reach);
            // Never a stretch that splits a pair of surrogates.
            if (from > 0 && text.at(from).isLowSurrogate())
                --from;
            if (to < size && text.at(to - 1).isHighSurrogate())
                ++to;
        }
        const QStringView stretch = text.sliced(from, to - from);
        Walk walk(type, stretch, at0 - from);
        Span span{};
        switch (side) {
        case TextSide::Before:
            span = before(walk);
            break;
        case TextSide::At:
            span = at(walk, stretch.size());
            break;
        case TextSide::After:
            span = after(walk, stretch.size());
            break;
        }
        const bool cutAtStart = from > 0 && walk.low() < kMargin;
        const bool cutAtEnd = to < size && walk.high() > stretch.size() - kMargin;
        if (cutAtStart || cutAtEnd)
            continue;
        if (span.start == -1 && span.end == -1)
            return {};
        const qsizetype start = span.start < 0 ? span.start : span.start + from;
        const qsizetype end = span.end + from;
        const qsizetype textStart = std::max<qsizetype>(start, 0);
        return {int(start), int(end), text.sliced(textStart, std::max<qsizetype>(0, end - textStart)).toString()};
    }
}

bool clampRange(qsizetype size, qint64 start, qint64 end, TextRange *range)
{
    start = std::clamp<qint64>(start, 0, size);
    end = std::clamp<qint64>(end, 0, size);
    if (start > end)
        return false;
    *range = {int(start), int(end)};
    return true;
}

} // namespace telvora::field
