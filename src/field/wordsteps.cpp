// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "field/wordsteps.h"

#include <algorithm>

namespace telvora::field {
namespace {

// The punctuation a word stops at.
bool separatesWords(QChar c)
{
    // clang-format off
    switch (c.unicode()) {
    // The apostrophe and hyphen are here, so "don't" is three runs; the underscore is not, so
    // "a_b" is one.
    case '.': case ',': case '?': case '!': case '@': case '#': case '$': case ':': case ';': case '-':
    case '<': case '>': case '[': case ']': case '(': case ')': case '{': case '}': case '=': case '/':
    case '+': case '%': case '&': case '^': case '*': case '\'': case '"': case '`': case '~': case '|':
    case '\\':
        return true;
    default:
        return false;
    }
    // clang-format on
}

bool blank(QChar c)
{
    return c.isSpace();
}

} // namespace

int nextWordBoundary(QStringView text, int position)
{
    const int size = int(text.size());
    int at = std::clamp(position, 0, size);
    if (at == size)
        return at;
    // In "foo, bar" the stops from 0 are 3, 5 and 8: the comma ends the first run and takes the
    // blank after it along. From a blank, neither run loop moves and only the blanks are passed.
    if (separatesWords(text[at])) {
        while (at < size && separatesWords(text[at]))
            ++at;
    } else {
        while (at < size && !blank(text[at]) && !separatesWords(text[at]))
            ++at;
    }
    while (at < size && blank(text[at]))
        ++at;
    return at;
}

int previousWordBoundary(QStringView text, int position)
{
    int at = std::clamp(position, 0, int(text.size()));
    // Blanks go first here, so the stop is at the start of a run: "foo, bar" gives 5, 3 and 0 from
    // its end.
    while (at > 0 && blank(text[at - 1]))
        --at;
    // Leading blanks can bring the position to 0, where there is no character before it to read.
    if (at > 0 && separatesWords(text[at - 1])) {
        while (at > 0 && separatesWords(text[at - 1]))
            --at;
    } else {
        while (at > 0 && !blank(text[at - 1]) && !separatesWords(text[at - 1]))
            --at;
    }
    return at;
}

} // namespace telvora::field
