// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// Where the lines of a text document go on its pages (toolkit-free; the
// printer measures the characters and draws what this places):
// - A column is one average character width of the face, so column n stands
//   (n - 1) of them right of the printable area's left edge.
// - A column move to a column the position has already passed goes to that
//   column on the next line (nothing is overprinted).
// - Texts keep their words whole (a word is a run of characters other than
//   blanks): a word that does not fit before the right edge starts the next
//   line whole; only a word longer than a whole line is broken, at the edge
//   (at least one character on a fresh line, so that the text always moves
//   on). Blanks that do not fit before the edge are not printed, and leave
//   the line full.
// - Past the bottom the position moves to the top of a new page, which is
//   started only when something is printed on it: a document that ends at
//   the bottom of a page has no empty page after it.

#include "printing/printline.h"

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace telvora::printing {

// The printable area and the face's measures, all in one unit.
struct PageMetrics {
    double width = 0;
    double height = 0;
    double column = 0; // the face's average character width
    double lineHeight = 0;
};

// What the layout asks of the device: each called in the document's order.
class PageSink {
public:
    virtual ~PageSink() = default;
    // A page after the first begins.
    virtual void startPage() = 0;
    // `text` (whole characters of UTF-8) goes with its top left corner at x, y
    // of the current page.
    virtual void draw(std::string_view text, double x, double y) = 0;
    // Asked now and then, at least once a line: false stops the layout.
    virtual bool keepGoing() = 0;
};

// The width of a character in the face, in the metrics' unit.
using CharacterWidth = std::function<double(char32_t)>;

// Lays the lines out on pages, giving `sink` what goes where. The number of
// pages when they are all laid out; nothing when the sink stopped it.
std::optional<int> layOutPages(const std::vector<PrintLine> &lines, const PageMetrics &metrics,
                               const CharacterWidth &width, PageSink &sink);

// One piece of a text on one line: where it starts on its line, and whether
// a new line begins before it.
struct TextPiece {
    std::string_view text;
    double x = 0;
    bool onNewLine = false;
};

// The word rule alone: lays out `text` (UTF-8) from position `x` on lines
// `lineWidth` wide, giving each piece to `place` in order (false from it
// stops); `x` is then the position after the text. False when stopped.
bool flowText(std::string_view text, double &x, double lineWidth, const CharacterWidth &width,
              const std::function<bool(const TextPiece &)> &place);

} // namespace telvora::printing
