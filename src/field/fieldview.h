// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <QFont>
#include <QRect>
#include <QTextLayout>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

class QPainter;
class QPalette;

namespace telvora::field {

class EditText;

// Which characters of a field's text stand where on its line: the stretch
// that is laid out, the view's place in the text, painting and hit testing.
// Only the part of the text around what is on screen is ever laid out, so
// that every question costs the same in a text of ten characters as in one
// of ten million. The text is right-aligned: while it all fits it stands
// flush with the line's right end.
class FieldView {
public:
    explicit FieldView(const EditText &text) : m_text(text) {}

    // The line the text stands on, in the widget's coordinates, and the
    // face it is drawn in.
    void setLine(const QRect &line, const QFont &font);
    // The text is laid out anew (its face or its style changed).
    void invalidate()
    {
        m_cachedRevision = ~quint64(0);
        m_farPlace = {};
        m_origin = {};
        m_advances.clear();
        m_kerning.clear();
        m_pairWidths64.clear();
        m_tabStop64 = 0;
        m_knownPhase = {};
    }

    // The text from `from` on is about to change: the view holds on to the
    // text before it, which stays where it is, as a line edit's view does.
    void beforeReplace(int from);
    // The text from `from` on was removed, and inserted put in its place.
    void textReplaced(int from, const QString &removed, const QString &inserted);
    // A new text: the view stands at its end.
    void reset();
    // The view is to follow the caret: it scrolls, if it must, until the
    // caret is on the line, as a line edit does; a text longer than the line
    // leaves no blank beside it. As a line edit's, the view moves once what
    // happened is whole, when it is next drawn or asked where things stand,
    // so that an edit of several steps (a word removed then typing put in
    // its place) scrolls only as far as its end needs.
    void followCursor() { m_stale = true; }

    QRect cursorRect() const;
    // The character boundary nearest to x.
    int positionAt(int x) const;
    // A character's box where it stands on the line, in the widget's
    // coordinates: outside the line when it is scrolled out of view. Past
    // the laid-out stretch its place is reckoned from the advances of the
    // characters between (no kerning across them), walking on from the
    // last place asked, so that asking for every character in turn costs
    // as much as laying them out once. After the last character: where the
    // caret stands there, a pixel wide. Empty outside the text.
    QRect characterRect(int offset) const;
    // The next or previous character (or word) boundary from position.
    int step(int position, bool forward, QTextLayout::CursorMode mode) const;

    void draw(QPainter &painter, const QRect &clip, const QPalette &palette, int caretWidth) const;

private:
    // A stretch of the text laid out on one line. A line edit lays out the
    // whole text: where its characters stand from the text's start, as far
    // as that sets where their pixels fall and where its tabs stop, is the
    // run's x plus its phase.
    struct Run {
        int start = 0;
        int end = 0;
        qreal phase = 0;
        std::shared_ptr<QTextLayout> layout;
        qreal x(int position) const;
    };
    Run runAround(int from, int to) const;
    // Moves the view as followCursor() asked.
    void settle() const;
    void scrollToCursor();
    int runReach() const;
    // The run in view, and where its first character's left edge stands.
    Run visibleRun() const { return runAround(m_anchor, m_anchor); }
    qreal origin(const Run &run) const { return m_line.left() + (m_line.width() - 2) - viewRight(run); }
    qreal viewRight(const Run &run) const { return run.x(m_anchor) + m_offset; }

    const EditText &m_text;
    QRect m_line;
    QFont m_font;
    // The view's right edge stands m_offset pixels right of the boundary
    // before character m_anchor.
    int m_anchor = 0;
    qreal m_offset = 0;
    bool m_stale = true;
    // The last run laid out, kept while the text and the face stay the same.
    mutable Run m_cachedRun;
    mutable quint64 m_cachedRevision = ~quint64(0);

    // Where a character out of the laid-out run stands, in the run's own
    // coordinates.
    qreal farLeft(const Run &run, int offset) const;
    qreal advance(int offset) const;
    qreal advanceIn(QStringView text, qsizetype offset) const;
    qreal widthOf(QStringView text) const;
    // What kerning takes from (or adds to) the first character's advance
    // when the second follows it.
    qreal kerning(QChar first, QChar second) const;
    static constexpr std::size_t kPrintableAscii = 0x7F - 0x20;
    mutable std::vector<float> m_kerning;
    // The width, in 64ths of a pixel, of [from, to): each character's
    // advance with its kerning before the next.
    qint64 width64(int from, int to) const;
    static constexpr qint32 kNotMeasured = std::numeric_limits<qint32>::min();
    mutable std::vector<qint32> m_pairWidths64;
    // Where the boundary before position stands from the text's start,
    // modulo the distance of two tab stops, in 64ths of a pixel: a tab goes
    // on to the next stop, every other character by its advance (no
    // kerning across). Walks on from the last place reckoned while the
    // text before it stays as it was.
    qint64 phaseAt(int position) const;
    qint64 tabStop64() const;
    mutable qint64 m_tabStop64 = 0;
    struct KnownPhase {
        int position = 0;
        qint64 phase = 0;
    };
    mutable KnownPhase m_knownPhase;
    // The last such place reckoned, for the run and the text it was
    // reckoned in.
    struct FarPlace {
        quint64 revision = ~quint64(0);
        int runStart = -1;
        int runEnd = -1;
        int offset = 0;
        qreal left = 0;
    };
    mutable FarPlace m_farPlace;
    // origin(), kept for the view it was reckoned in.
    qreal viewOrigin(const Run &run) const;
    struct Origin {
        quint64 revision = ~quint64(0);
        int runStart = -1;
        int runEnd = -1;
        int anchor = 0;
        qreal offset = 0;
        QRect line;
        qreal x = 0;
        bool sameView(const Origin &o) const
        {
            return revision == o.revision && runStart == o.runStart && runEnd == o.runEnd && anchor == o.anchor
                   && offset == o.offset && line == o.line;
        }
    };
    mutable Origin m_origin;
    // The advance of each character asked, in the face (every UTF-16 unit
    // has its slot: 0 for one not yet measured).
    mutable std::vector<float> m_advances;
};

} // namespace telvora::field
