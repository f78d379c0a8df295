// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "settings/inifile.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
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

// What Qt's INI reading trims off names: space, tab, line feed, vertical
// tab, form feed, carriage return.
constexpr bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// What it skips before a line: blanks and line ends.
constexpr bool isLineSpace(char c)
{
    return isBlank(c) || c == '\n' || c == '\r';
}

std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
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

// One UTF-16 code unit as UTF-8; a lone surrogate as U+FFFD.
void appendUnit(std::string &out, std::uint16_t unit)
{
    std::uint32_t code = unit >= 0xD800 && unit <= 0xDFFF ? 0xFFFD : unit;
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
    } else if (code < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (code >> 6)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (code >> 12)));
        out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
    }
}

// A key or section name as Qt reads it back: %XX and %UXXXX are the code
// units Qt wrote for characters outside letters, digits and "-_.", a '\'
// is a '/' (a key's path), and every other byte stands for itself, but for
// a byte-order mark at the very start, which Qt's decoding of the name
// drops (as an editor may leave one on any line of a file it joined).
std::string decodeName(std::string_view s)
{
    if (s.substr(0, 3) == "\xEF\xBB\xBF")
        s.remove_prefix(3);
    std::string out;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == '\\') {
            out.push_back('/');
            ++i;
            continue;
        }
        if (s[i] != '%' || i + 1 == s.size()) {
            out.push_back(s[i++]);
            continue;
        }
        const std::size_t first = s[i + 1] == 'U' ? i + 2 : i + 1;
        const std::size_t digits = s[i + 1] == 'U' ? 4 : 2;
        std::uint32_t unit = 0;
        bool ok = first + digits <= s.size();
        for (std::size_t k = first; ok && k < first + digits; ++k) {
            const int d = hexDigit(s[k]);
            ok = d >= 0;
            unit = unit * 16 + static_cast<std::uint32_t>(ok ? d : 0);
        }
        if (!ok) {
            out.push_back('%');
            ++i;
            continue;
        }
        appendUnit(out, static_cast<std::uint16_t>(unit));
        i = first + digits;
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

// A value's items as Qt reads them: blanks around each dropped, quotes
// keep what they enclose (blanks and ',' alike), C-style escapes (\n, \x30,
// \060, ...), a '\' before a line end continues the value on the next line,
// an unknown escape drops its character, and an unquoted ',' separates the
// items of a list.
std::vector<std::string> unescapedItems(std::string_view s)
{
    static constexpr char kEscapes[][2] = {{'a', '\a'}, {'b', '\b'},  {'f', '\f'}, {'n', '\n'},
                                           {'r', '\r'}, {'t', '\t'},  {'v', '\v'}, {'"', '"'},
                                           {'?', '?'},  {'\'', '\''}, {'\\', '\\'}};
    std::vector<std::string> items(1);
    std::size_t i = 0;
    bool quoted = false;       // inside quotes now
    bool itemQuoted = false;   // the item had quotes: its blanks stay
    std::size_t chopLimit = 0; // trailing blanks are dropped only after this
    const auto skipBlanks = [&] {
        while (i < s.size() && isBlank(s[i]))
            ++i;
        chopLimit = items.back().size();
    };
    const auto chopBlanks = [&] {
        std::string &item = items.back();
        while (item.size() > chopLimit && isBlank(item.back()))
            item.pop_back();
    };
    skipBlanks();
    // A '\' at the very end, or a numeric escape that ends the value, ends it
    // with its blanks kept.
    bool cut = false;
    bool firstRun = true; // Qt's decoding drops a byte-order mark there
    while (i < s.size() && !cut) {
        std::string &out = items.back();
        const char c = s[i];
        if (c == '\\') {
            if (++i >= s.size()) {
                cut = true;
                break;
            }
            const char e = s[i++];
            bool simple = false;
            for (const auto &escape : kEscapes) {
                if (e == escape[0]) {
                    out.push_back(escape[1]);
                    simple = true;
                    break;
                }
            }
            const bool hex = e == 'x' && i < s.size() && hexDigit(s[i]) >= 0;
            if (e == 'x' && i >= s.size()) {
                cut = true;
            } else if (!simple && (hex || (e >= '0' && e <= '7'))) {
                std::uint16_t unit = hex ? 0 : static_cast<std::uint16_t>(e - '0');
                while (i < s.size() && (hex ? hexDigit(s[i]) >= 0 : s[i] >= '0' && s[i] <= '7')) {
                    unit = static_cast<std::uint16_t>(hex ? unit * 16 + hexDigit(s[i]) : unit * 8 + (s[i] - '0'));
                    ++i;
                }
                appendUnit(out, unit);
                cut = i >= s.size();
            } else if (!simple && (e == '\n' || e == '\r')) {
                if (i < s.size() && (s[i] == '\n' || s[i] == '\r') && s[i] != e)
                    ++i;
            }
            chopLimit = out.size();
        } else if (c == '"') {
            ++i;
            itemQuoted = true;
            quoted = !quoted;
            if (!quoted)
                skipBlanks();
        } else if (c == ',' && !quoted) {
            if (!itemQuoted)
                chopBlanks();
            items.emplace_back();
            itemQuoted = false;
            ++i;
            skipBlanks();
        } else {
            std::size_t j = i + 1;
            while (j < s.size() && s[j] != '\\' && s[j] != '"' && s[j] != ',')
                ++j;
            std::string_view run = s.substr(i, j - i);
            if (std::exchange(firstRun, false) && run.substr(0, 3) == "\xEF\xBB\xBF")
                run.remove_prefix(3);
            out.append(run);
            i = j;
        }
    }
    if (!itemQuoted && !cut)
        chopBlanks();
    return items;
}

// The UTF-8 text as Qt makes it bytes for "@ByteArray(...)": each
// character up to U+00FF as its byte, any other (or a byte that is no
// UTF-8) as '?'.
std::string asLatin1(std::string_view utf8)
{
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = c < 0x80             ? 1
                                   : (c & 0xE0) == 0xC0 ? 2
                                   : (c & 0xF0) == 0xE0 ? 3
                                   : (c & 0xF8) == 0xF0 ? 4
                                                        : 0;
        bool whole = length > 0 && i + length <= utf8.size();
        std::uint32_t code = length == 1 ? c : c & (0x7F >> length);
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + k]);
            whole = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        if (!whole) {
            out.push_back('?');
            ++i;
            continue;
        }
        out.push_back(code <= 0xFF ? static_cast<char>(code) : '?');
        i += length;
    }
    return out;
}

// The big-endian numbers of a data stream; a number the bytes end within
// reads as 0, as Qt's stream reads it.
class StreamReader {
public:
    explicit StreamReader(std::string_view bytes) : m_bytes(bytes) {}
    std::uint64_t number(std::size_t size)
    {
        if (m_bytes.size() < size) {
            m_bytes = {};
            return 0;
        }
        std::uint64_t n = 0;
        for (std::size_t k = 0; k < size; ++k)
            n = (n << 8) | static_cast<unsigned char>(m_bytes[k]);
        m_bytes.remove_prefix(size);
        return n;
    }
    // A length-prefixed block (a string's or a byte array's); nullopt for
    // a null one or one the bytes end within.
    std::optional<std::string_view> block()
    {
        const std::uint64_t length = number(4);
        if (length == 0xFFFFFFFF || length > m_bytes.size())
            return std::nullopt;
        const std::string_view b = m_bytes.substr(0, length);
        m_bytes.remove_prefix(length);
        return b;
    }

private:
    std::string_view m_bytes;
};

// UTF-16 in big-endian bytes as UTF-8; pairs of surrogates make one code
// point, a lone one U+FFFD.
std::string fromUtf16BigEndian(std::string_view bytes)
{
    const auto unitAt = [bytes](std::size_t k) {
        return static_cast<std::uint32_t>((static_cast<unsigned char>(bytes[k]) << 8)
                                          | static_cast<unsigned char>(bytes[k + 1]));
    };
    std::string out;
    for (std::size_t k = 0; k + 1 < bytes.size(); k += 2) {
        std::uint32_t code = unitAt(k);
        if (code >= 0xD800 && code <= 0xDBFF && k + 3 < bytes.size() && unitAt(k + 2) >= 0xDC00
            && unitAt(k + 2) <= 0xDFFF) {
            code = 0x10000 + ((code - 0xD800) << 10) + (unitAt(k + 2) - 0xDC00);
            k += 2;
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
            continue;
        }
        appendUnit(out, static_cast<std::uint16_t>(code));
    }
    return out;
}

// The text of a value Qt wrote as "@Variant(...)": its bytes (as Latin-1,
// the closing ')' among them) are the type and the value in Qt's data
// stream of version 4.0, and the text is what Qt makes of that value as a
// string. Whole numbers, truth values, strings and byte arrays are read;
// other types (a double, a date, a list) read as empty.
std::string variantText(std::string_view bytes)
{
    StreamReader in(bytes);
    auto type = in.number(4);
    // The type numbers of Qt 4's extended types, as Qt maps them.
    if (type >= 128)
        type -= 97;
    const auto signedText = [&in](std::size_t size) {
        const std::uint64_t n = in.number(size);
        const std::uint64_t sign = std::uint64_t(1) << (size * 8 - 1);
        return (n & sign) != 0 && size < 8
                   ? std::to_string(static_cast<std::int64_t>(n) - 2 * static_cast<std::int64_t>(sign))
                   : std::to_string(static_cast<std::int64_t>(n));
    };
    switch (type) {
    case 1: // bool
        return in.number(1) != 0 ? "true" : "false";
    case 2: // int
        return signedText(4);
    case 3: // uint
        return std::to_string(in.number(4));
    case 4:  // qlonglong
    case 32: // long, streamed as 64 bits
        return signedText(8);
    case 5:  // qulonglong
    case 35: // ulong
        return std::to_string(in.number(8));
    case 33: // short
        return signedText(2);
    case 36: // ushort
        return std::to_string(in.number(2));
    case 10: { // QString: a length in bytes, then UTF-16
        const auto b = in.block();
        return b && b->size() % 2 == 0 ? fromUtf16BigEndian(*b) : std::string();
    }
    case 12: { // QByteArray, read as UTF-8 like the file's own texts
        const auto b = in.block();
        return b ? std::string(*b) : std::string();
    }
    default:
        return std::string();
    }
}

// What Qt makes of an item's text: "@ByteArray(...)" and "@String(...)"
// hold the text inside, "@@..." is the text after the first '@', a
// "@Variant(...)" holds a value in Qt's binary form (variantText);
// "@Invalid()", "@DateTime(...)" and a well-formed rectangle, size or
// point are not texts (read as empty).
std::string textOfItem(std::string s)
{
    if (s.size() > 1 && s.front() == '@' && s.back() == ')') {
        const auto starts = [&s](std::string_view p) { return s.compare(0, p.size(), p) == 0; };
        if (starts("@ByteArray("))
            return asLatin1(std::string_view(s).substr(11, s.size() - 12));
        if (starts("@String("))
            return s.substr(8, s.size() - 9);
        if (starts("@Variant("))
            return variantText(asLatin1(std::string_view(s).substr(9)));
        if (s == "@Invalid()" || starts("@DateTime("))
            return std::string();
        // A rectangle, size or point when it holds as many numbers as one
        // has (Qt counts each blank and each ')' as ending one).
        for (const auto &[type, numbers] :
             {std::pair<std::string_view, long>{"@Rect(", 4}, {"@Size(", 2}, {"@Point(", 2}}) {
            if (!starts(type))
                continue;
            const auto inner = std::string_view(s).substr(type.size());
            if (std::count(inner.begin(), inner.end(), ' ') + std::count(inner.begin(), inner.end(), ')') == numbers)
                return std::string();
        }
    }
    if (s.compare(0, 2, "@@") == 0)
        s.erase(0, 1);
    return s;
}

// The text of a value: a list reads as its items joined by ','.
std::string textOfValue(std::string_view raw)
{
    std::vector<std::string> items = unescapedItems(raw);
    std::string text;
    for (std::size_t k = 0; k < items.size(); ++k) {
        if (k > 0)
            text.push_back(',');
        text += textOfItem(std::move(items[k]));
    }
    return text;
}

// One line as Qt reads it: it starts after blanks and ';' comments, and
// ends at a line end or an unquoted ';' (a comment) that are outside
// quotes; a '\' before a line end continues it. `equals` is its first
// unquoted '=', or npos.
struct Line {
    std::size_t begin = 0, end = 0, equals = std::string_view::npos;
};

bool readLine(std::string_view data, std::size_t &pos, Line &line)
{
    bool quoted = false;
    line.equals = std::string_view::npos;
    std::size_t start = pos;
    while (start < data.size() && isLineSpace(data[start]))
        ++start;
    std::size_t i = start;
    while (i < data.size()) {
        const char c = data[i++];
        if (c == '=') {
            if (!quoted && line.equals == std::string_view::npos)
                line.equals = i - 1;
        } else if (c == '\n' || c == '\r') {
            if (i == start + 1) {
                ++start;
            } else if (!quoted) {
                --i;
                break;
            }
        } else if (c == '\\') {
            if (i < data.size()) {
                const char e = data[i++];
                if (i < data.size() && ((e == '\n' && data[i] == '\r') || (e == '\r' && data[i] == '\n')))
                    ++i;
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ';') {
            if (i == start + 1) {
                while (i < data.size() && data[i] != '\n' && data[i] != '\r')
                    ++i;
                while (i < data.size() && isLineSpace(data[i]))
                    ++i;
                start = i;
            } else if (!quoted) {
                --i;
                break;
            }
        }
    }
    pos = i;
    line.begin = start;
    line.end = i;
    return line.end > line.begin;
}

// Where the next line of the file's bytes starts: after a CR, LF or CR LF.
std::size_t nextLineStart(std::string_view file, std::size_t from)
{
    std::size_t i = from;
    while (i < file.size() && file[i] != '\n' && file[i] != '\r')
        ++i;
    if (i < file.size() && file[i] == '\r')
        ++i;
    if (i < file.size() && file[i] == '\n')
        ++i;
    return i;
}

// Where the value of the key stands in its last entry (`rawEnd` as Qt
// reads it, `valueEnd` without the blanks after it), whether Qt finds it,
// and where a new entry of the section goes: after the last line of the
// section's last stretch that is not blank. npos when absent.
struct Place {
    std::size_t valueBegin = std::string_view::npos, valueEnd = 0, rawEnd = 0;
    bool found = false;
    std::size_t sectionEnd = std::string_view::npos;
};

// Whether the name is `word` in ASCII letters of either case.
bool isWordIgnoringCase(std::string_view name, std::string_view word)
{
    if (name.size() != word.size())
        return false;
    for (std::size_t k = 0; k < name.size(); ++k)
        if (static_cast<char>(name[k] | 0x20) != word[k])
            return false;
    return true;
}

Place find(std::string_view file, std::string_view section, std::string_view key)
{
    const std::string wanted = std::string(section) + "/";
    const std::string path = wanted + std::string(key);
    Place place;
    std::string current;                          // the section's path with its '/'; empty before the first
    std::string nearest;                          // the greatest section path not above `path`
    std::size_t stretch = std::string_view::npos; // where the wanted section's stretch starts
    const auto closeStretch = [&](std::size_t upTo) {
        if (stretch == std::string_view::npos)
            return;
        std::size_t end = stretch;
        for (std::size_t at = stretch; at < upTo;) {
            const std::size_t next = nextLineStart(file, at);
            if (next > upTo || next == at)
                break;
            for (std::size_t k = at; k < next && file[k] != '\n' && file[k] != '\r'; ++k)
                if (!isBlank(file[k]))
                    end = next;
            at = next;
        }
        place.sectionEnd = end;
        stretch = std::string_view::npos;
    };
    std::size_t pos = file.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0;
    Line line;
    while (readLine(file, pos, line)) {
        const std::string_view text = file.substr(line.begin, line.end - line.begin);
        if (text.front() == '[') {
            closeStretch(line.begin);
            // An unclosed name runs to the end of its line.
            const std::size_t close = text.find(']');
            const std::string_view name = trimmed(text.substr(1, (close == text.npos ? text.size() : close) - 1));
            if (isWordIgnoringCase(name, "general"))
                current.clear();
            else if (isWordIgnoringCase(name, "%general"))
                current = std::string(name.substr(1)) + "/";
            else
                current = decodeName(name) + "/";
            if (!current.empty() && current <= path && current > nearest)
                nearest = current;
            if (current == wanted)
                stretch = nextLineStart(file, line.end);
            continue;
        }
        if (current != wanted || line.equals == std::string_view::npos
            || decodeName(trimmed(file.substr(line.begin, line.equals - line.begin))) != key)
            continue;
        std::size_t v = line.equals + 1;
        place.rawEnd = line.end;
        std::size_t e = line.end;
        while (v < e && isBlank(file[v]))
            ++v;
        while (e > v && isBlank(file[e - 1]))
            --e;
        place.valueBegin = v;
        place.valueEnd = e;
    }
    closeStretch(file.size());
    // Qt looks for a key only in the section whose path is the greatest
    // one not above the key's: another section in between hides it.
    place.found = place.valueBegin != std::string_view::npos && nearest == wanted;
    return place;
}

} // namespace

std::optional<std::string> value(std::string_view file, std::string_view section, std::string_view key)
{
    const Place place = find(file, section, key);
    if (!place.found)
        return std::nullopt;
    return textOfValue(file.substr(place.valueBegin, place.rawEnd - place.valueBegin));
}

std::string withValue(std::string_view file, std::string_view section, std::string_view key, std::string_view value)
{
    const Place place = find(file, section, key);
    std::string out;
    out.reserve(file.size() + key.size() * 3 + value.size() + section.size() * 3 + 8);
    if (place.valueBegin != std::string_view::npos) {
        out.append(file.substr(0, place.valueBegin));
        out.append(value);
        out.append(file.substr(place.valueEnd));
        return out;
    }
    // A new line ends as the file's lines end.
    const std::string_view lineEnd = file.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    const std::string entry = encodeName(key) + "=" + std::string(value) + std::string(lineEnd);
    if (place.sectionEnd != std::string_view::npos) {
        const std::size_t at = place.sectionEnd;
        out.append(file.substr(0, at));
        if (at == file.size() && file.back() != '\n' && file.back() != '\r')
            out.append(lineEnd);
        out.append(entry);
        out.append(file.substr(at));
        return out;
    }
    out.append(file);
    if (!file.empty() && file.back() != '\n' && file.back() != '\r')
        out.append(lineEnd);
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
