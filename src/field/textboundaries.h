// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <QString>
#include <QStringView>

namespace telvora::field {

// The pieces of a single-line text that a screen reader asks for as the
// caret moves: a character, word, sentence or line at, before or after an
// offset. The answers are those Qt gives for a plain line edit, with two
// mends where Qt's own search never returns (an offset at the very end, or
// before the first word of a text that starts with a sign):
//  - at the end, the word or sentence at the offset is the empty piece there;
//  - before the first boundary of its kind, the piece starts at 0.
// Every offset from INT_MIN to INT_MAX has an answer; -1 stands for the
// text's end, as in Qt. Only a stretch around the offset is searched, wider
// only when a piece reaches past it, so a question costs the same in a field
// of ten characters as in one of ten million unless the piece itself is that
// long.
enum class TextUnit { Character, Word, Sentence, Line, Whole };
enum class TextSide { Before, At, After };

struct TextPiece {
    int start = -1;
    int end = -1;
    QString text;
    bool operator==(const TextPiece &) const = default;
};

TextPiece textPiece(QStringView text, int offset, TextUnit unit, TextSide side);

// A text range as an editor may take it: both ends within [0, size], start
// not after end. Out-of-range ends are moved in; a range that is then
// backwards is refused.
struct TextRange {
    int start = 0;
    int end = 0;
};
bool clampRange(qsizetype size, qint64 start, qint64 end, TextRange *range);

} // namespace telvora::field
