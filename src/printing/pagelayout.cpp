// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "printing/pagelayout.h"

#include <cstdint>

namespace telvora::printing {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The character that starts at `at`, and where the next one starts. A byte
// that begins no well-formed sequence counts as one character of its own
// (U+FFFD).
char32_t decode(std::string_view text, std::size_t &at)
{
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(at);
    int length = 1;
    char32_t c = lead;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        c = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        c = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        c = lead & 0x07u;
    } else if (lead >= 0x80) {
        ++at;
        return U'\uFFFD';
    }
    if (at + static_cast<std::size_t>(length) > text.size()) {
        ++at;
        return length == 1 ? c : U'\uFFFD';
    }
    for (int i = 1; i < length; ++i) {
        const std::uint8_t next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0u) != 0x80u) {
            ++at;
            return U'\uFFFD';
        }
        c = (c << 6) | (next & 0x3Fu);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[length] || (c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) {
        ++at;
        return U'\uFFFD';
    }
    at += static_cast<std::size_t>(length);
    return c;
}

} // namespace

bool flowText(std::string_view text, double &x, double lineWidth, const CharacterWidth &width,
              const std::function<bool(const TextPiece &)> &place)
{
    // The piece being gathered on the current line: from `begin`, at `pieceX`.
    std::size_t begin = 0;
    std::size_t end = 0;
    double pieceX = x;
    bool onNewLine = false;
    const auto flush = [&] {
        const bool go = end == begin || place({text.substr(begin, end - begin), pieceX, onNewLine});
        begin = end;
        pieceX = x;
        onNewLine = false;
        return go;
    };
    const auto breakLine = [&] {
        if (!flush())
            return false;
        x = 0;
        pieceX = 0;
        onNewLine = true;
        return true;
    };

    std::size_t at = 0;
    while (at < text.size()) {
        if (isBlank(text[at])) {
            double run = 0;
            std::size_t runEnd = at;
            while (runEnd < text.size() && isBlank(text[runEnd]))
                run += width(static_cast<unsigned char>(text[runEnd++]));
            if (x + run <= lineWidth) {
                x += run;
                end = runEnd;
            } else {
                // The blanks at the line's end are dropped; the line is full.
                if (!flush())
                    return false;
                x = lineWidth;
                begin = end = runEnd;
                pieceX = x;
            }
            at = runEnd;
            continue;
        }
        // A word: measured until it ends or has shown itself longer than a
        // line, whichever comes first, so that a long word costs only a line's
        // worth of measuring for each line it fills.
        double word = 0;
        std::size_t fits = at; // the end of what fits before the edge
        double fitsWidth = 0;
        std::size_t next = at;
        while (next < text.size() && !isBlank(text[next]) && word <= lineWidth) {
            word += width(decode(text, next));
            if (x + word <= lineWidth) {
                fits = next;
                fitsWidth = word;
            }
        }
        const bool ends = next == text.size() || isBlank(text[next]);
        if (ends && x + word <= lineWidth) {
            x += word;
            end = at = next;
            continue;
        }
        if (ends && word <= lineWidth && x > 0) {
            // Whole on the next line.
            if (!breakLine())
                return false;
            begin = at;
            x = word;
            end = at = next;
            continue;
        }
        // Longer than a line: broken at the edge, at least one character on
        // a fresh line.
        if (fits == at && x <= 0) {
            fitsWidth = width(decode(text, fits));
        } else if (fits == at) {
            if (!breakLine())
                return false;
            continue;
        }
        end = at = fits;
        x += fitsWidth;
        if (at < text.size() && !isBlank(text[at]) && !breakLine())
            return false;
    }
    return flush();
}

std::optional<int> layOutPages(const std::vector<PrintLine> &lines, const PageMetrics &metrics,
                               const CharacterWidth &width, PageSink &sink)
{
    int pages = 1;
    double x = 0;
    double y = 0;
    bool pageFull = false; // the position is on a page not started yet
    // Down a line; the text's flow keeps its own position across the line.
    const auto down = [&] {
        y += metrics.lineHeight;
        if (y + metrics.lineHeight > metrics.height) {
            if (pageFull) { // a whole page of empty lines
                ++pages;
                sink.startPage();
            }
            pageFull = true;
            y = 0;
        }
    };
    const auto newLine = [&] {
        x = 0;
        down();
    };
    const auto place = [&](const TextPiece &piece) {
        if (piece.onNewLine) {
            down();
            if (!sink.keepGoing())
                return false;
        }
        if (pageFull) {
            ++pages;
            sink.startPage();
            pageFull = false;
        }
        sink.draw(piece.text, piece.x, y);
        return true;
    };
    for (const PrintLine &line : lines) {
        for (const PrintItem &item : line) {
            if (item.kind == PrintItem::Kind::Column) {
                const double column = (item.column - 1) * metrics.column;
                if (x > column + 0.5)
                    newLine();
                x = column;
            } else if (!flowText(item.text, x, metrics.width, width, place)) {
                return std::nullopt;
            }
        }
        newLine();
        if (!sink.keepGoing())
            return std::nullopt;
    }
    return pages;
}

} // namespace telvora::printing
