// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "settings/inifile.h"

#include <vector>

namespace telvora::settings::ini {
namespace {

// Looks up or replaces one value in INI text held in memory, leaving the bytes around it as they
// were. Both public functions first let linesOf() cut the text into classified lines with byte
// offsets, then let find() pick the key's line and the end of its section. Names are compared in
// decoded form and encoded only when a new line is written. No state outlives a call: the text is
// parsed anew each time, so offsets from one version of the text must not be used on another.
constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// Returns -1 for a character that is no hex digit, which decodeName() uses to tell an escape from
// a plain '%'.
int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// A key or section name as Qt writes it: %XX for a byte outside letters,
// digits and "-_.", %UXXXX for what it wrote from beyond Latin-1 (read back
// here as UTF-8).
std::string decodeName(std::string_view s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // The size test comes first, so a '%' too near the end is copied as it stands. 'U' is no
        // hex digit, so this branch never takes a %UXXXX escape.
        if (s[i] == '%' && i + 2 < s.size() && hexDigit(s[i + 1]) >= 0 && hexDigit(s[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hexDigit(s[i + 1]) * 16 + hexDigit(s[i + 2])));
            i += 2;
        } else if (s[i] == '%' && i + 5 < s.size() && s[i + 1] == 'U') {
            unsigned code = 0;
            bool ok = true;
            for (std::size_t k = 2; k < 6; ++k) {
                const int d = hexDigit(s[i + k]);
                ok = ok && d >= 0;
                // A bad digit counts as 0 only to keep the arithmetic unsigned; ok is false by
                // then and the code is not used.
                code = code * 16 + static_cast<unsigned>(d < 0 ? 0 : d);
            }
            if (!ok) {
                // Only the '%' is copied; the characters after it are then scanned as ordinary
                // text.
                out.push_back(s[i]);
                continue;
            }
            if (code < 0x80) {
                out.push_back(static_cast<char>(code));
            } else if (code < 0x800) {
                out.push_back(static_cast<char>(0xC0 | (code >> 6)));
                out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
            } else {
                // Three bytes cover the rest of the four-digit range: %U20AC gives E2 82 AC.
                out.push_back(static_cast<char>(0xE0 | (code >> 12)));
                out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
                out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
            }
            // Skips the 'U' and four digits; the loop's own step passes the '%'.
            i += 5;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

// Works byte by byte, so decodeName() gives back the same bytes: "a b%" becomes "a%20b%25". An
// encoded name is at most three times as long.
std::string encodeName(std::string_view s)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (char c : s) {
        // Plain char may be signed; without the cast a byte from 0x80 up could give a negative
        // index into kHex.
        const auto b = static_cast<unsigned char>(c);
        if ((b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || c == '-' || c == '_'
            || c == '.') {
            out.push_back(c);
        } else {
            out.push_back('%');
            out.push_back(kHex[b >> 4]);
            out.push_back(kHex[b & 15]);
        }
    }
    return out;
}

// One line of the file: where it stands and what it is.
struct Line {
    // Offsets count from the start of the whole file, byte-order mark included, so that
    // withValue() can cut the file at them directly.
    std::size_t begin = 0, end = 0; // the text, without its line end
    std::size_t next = 0;           // where the next line starts
    enum class Kind { Other, Section, Entry } kind = Kind::Other;
    std::string name;                         // the section's or the key's, decoded
    std::size_t valueBegin = 0, valueEnd = 0; // an entry's value, trimmed
};

// Where an entry's value ends, as Qt reads it: at a ';' outside quotes,
// which starts a comment.
std::size_t valueEnd(std::string_view raw, std::size_t from)
{
    // An unclosed quote makes everything up to the line's end part of the value. In "a;b";c with
    // its quotes, the scan stops at index 5, not at the ';' inside.
    bool quoted = false;
    for (std::size_t k = from; k < raw.size(); ++k) {
        if (raw[k] == '"')
            quoted = !quoted;
        else if (raw[k] == ';' && !quoted)
            return k;
    }
    return raw.size();
}

std::vector<Line> linesOf(std::string_view file)
{
    std::vector<Line> lines;
    // A byte-order mark before the first line is no part of it (and stays).
    std::size_t i = file.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    while (i < file.size()) {
        Line line;
        line.begin = i;
        while (i < file.size() && file[i] != '\n' && file[i] != '\r')
            ++i;
        line.end = i;
        if (i < file.size() && file[i] == '\r')
            ++i;
        // Takes "\r\n" as one line end, while a lone '\r' or '\n' also ends a line.
        if (i < file.size() && file[i] == '\n' && (i == line.end || file[i - 1] == '\r'))
            ++i;
        line.next = i;
        const std::string_view text = trimmed(file.substr(line.begin, line.end - line.begin));
        if (const std::size_t close = text.find(']'); !text.empty() && text.front() == '[' && close != text.npos) {
            // What follows the name's ']' on its line (a comment) is not read.
            line.kind = Line::Kind::Section;
            line.name = decodeName(text.substr(1, close - 1));
        } else if (const std::size_t eq = text.find('=');
                   !text.empty() && text.front() != ';' && text.front() != '#' && eq != std::string_view::npos) {
            line.kind = Line::Kind::Entry;
            line.name = decodeName(trimmed(text.substr(0, eq)));
            // The untrimmed line is used here because the offsets must fit the file. For "a = 5 ;
            // note" the value first spans 3 to 6, then shrinks to 4 to 5, just the "5".
            const std::string_view raw = file.substr(line.begin, line.end - line.begin);
            std::size_t v = raw.find('=') + 1;
            std::size_t e = valueEnd(raw, v);
            while (v < e && isBlank(raw[v]))
                ++v;
            while (e > v && isBlank(raw[e - 1]))
                --e;
            line.valueBegin = line.begin + v;
            line.valueEnd = line.begin + e;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Index of the key's last line in the section, and of the section's last
// line that is not blank (or its header); -1 when absent.
struct Place {
    long long entry = -1;
    long long sectionEnd = -1;
};

Place find(const std::vector<Line> &lines, std::string_view file, std::string_view section, std::string_view key)
{
    Place place;
    bool inSection = false;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const Line &line = lines[k];
        if (line.kind == Line::Kind::Section) {
            // A section that appears twice counts as one for the key search, while sectionEnd
            // moves on to the later block.
            inSection = line.name == section;
            if (inSection)
                place.sectionEnd = static_cast<long long>(k);
            continue;
        }
        if (!inSection)
            continue;
        // Comment lines count as content, but trailing blank lines do not, so a new key goes
        // before the gap that separates the next section.
        if (!trimmed(file.substr(line.begin, line.end - line.begin)).empty())
            place.sectionEnd = static_cast<long long>(k);
        if (line.kind == Line::Kind::Entry && line.name == key)
            place.entry = static_cast<long long>(k);
    }
    return place;
}

} // namespace

std::optional<std::string> value(std::string_view file, std::string_view section, std::string_view key)
{
    const auto lines = linesOf(file);
    const Place place = find(lines, file, section, key);
    if (place.entry < 0)
        return std::nullopt;
    const Line &line = lines[static_cast<std::size_t>(place.entry)];
    std::string_view v = file.substr(line.valueBegin, line.valueEnd - line.valueBegin);
    // The size test keeps a lone quote from being taken as both the opening and the closing one.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
        v = v.substr(1, v.size() - 2);
    return std::string(v);
}

std::string withValue(std::string_view file, std::string_view section, std::string_view key, std::string_view value)
{
    const auto lines = linesOf(file);
    const Place place = find(lines, file, section, key);
    std::string out;
    // Only a capacity estimate, with names at their longest encoded form; the string still grows
    // if it needs more.
    out.reserve(file.size() + key.size() * 3 + value.size() + section.size() * 3 + 8);
    if (place.entry >= 0) {
        const Line &line = lines[static_cast<std::size_t>(place.entry)];
        // The replaced range includes any quotes round the old value, but not the blanks or a
        // comment beside it: setting 7 in "a = 5 ; note" gives "a = 7 ; note".
        out.append(file.substr(0, line.valueBegin));
        out.append(value);
        out.append(file.substr(line.valueEnd));
        return out;
    }
    // A new line ends as the file's lines end.
    const std::string_view lineEnd = file.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    const std::string entry = encodeName(key) + "=" + std::string(value) + std::string(lineEnd);
    if (place.sectionEnd >= 0) {
        const std::size_t at = lines[static_cast<std::size_t>(place.sectionEnd)].next;
        out.append(file.substr(0, at));
        // The section's last line may be the file's last and lack a line end; without this the new
        // entry would be glued to it.
        if (at == file.size() && file.back() != '\n' && file.back() != '\r')
            out.append(lineEnd);
        out.append(entry);
        out.append(file.substr(at));
        return out;
    }
    out.append(file);
    if (!file.empty() && file.back() != '\n' && file.back() != '\r')
        out.append(lineEnd);
    // Leaves a blank line before the new section, except in an empty file: "a=1" is followed by
    // two line ends, then the header.
    if (!file.empty())
        out.append(lineEnd);
    out.push_back('[');
    out.append(encodeName(section));
    out.push_back(']');
    out.append(lineEnd);
    out.append(entry);
    return out;
}

} // namespace telvora::settings::ini
