// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

// Writes the calculator's table of fields as JSON to the file named, for the
// scripts that drive the real program: they find and name its fields from
// the table the program is built from, not from a copy of their own. One
// object a field, in the order of the table (the tab order):
//   name     the field's object name
//   spoken   its accessible name (the caption's lines as one)
//   result   true for a field that "Kira" writes (read only)
//   initial  the text the window opens with
//   left, top, width  its place in twips (every field is 285 high)

#include "calculator/fields.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace {

std::string quoted(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + '"';
}

std::string spoken(std::string_view caption)
{
    std::string out(caption);
    for (char &c : out)
        if (c == '\n')
            c = ' ';
    return out;
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace telvora::calculator;
    if (argc != 2) {
        std::fprintf(stderr, "usage: field_table FILE\n");
        return 2;
    }
    std::string json = "[\n";
    for (const FieldRow &row : kFields) {
        json += std::string(json.size() > 2 ? ",\n" : "") + "  {\"name\": " + quoted(row.name) + ", \"spoken\": "
                + quoted(spoken(row.caption)) + ", \"result\": " + (isResult(row.role) ? "true" : "false")
                + ", \"initial\": " + quoted(row.initial) + ", \"left\": " + std::to_string(row.left)
                + ", \"top\": " + std::to_string(row.top) + ", \"width\": " + std::to_string(row.width) + "}";
    }
    json += "\n]\n";
    std::FILE *out = std::fopen(argv[1], "wb");
    if (!out || std::fwrite(json.data(), 1, json.size(), out) != json.size() || std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
