// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <string>
#include <vector>

namespace telvora::printing {

// One item of a printed line: a move of the print position to a column
// (counted from 1), or a text printed from the print position on.
struct PrintItem {
    enum class Kind { Column, Text };
    Kind kind;
    int column = 0;
    std::string text;

    static PrintItem moveTo(int column) { return {Kind::Column, column, {}}; }
    static PrintItem print(std::string text) { return {Kind::Text, 0, std::move(text)}; }
    bool operator==(const PrintItem &) const = default;
};

using PrintLine = std::vector<PrintItem>;

} // namespace telvora::printing
