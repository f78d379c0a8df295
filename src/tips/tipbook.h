// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// The tips of the tip window: the list read from the tip file and the
// position of the tip on show. Plain C++; the window decodes and shows.

#include "base/translatable.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace telvora::tips {

inline constexpr const char *kTipFileName = "TIPOFDAY.TXT";

// How a tip's bytes are read: as UTF-8 when the tip is valid UTF-8, else in
// the Windows code page 1252 of the platform the program comes from. Each tip
// is decided on its own, so one stray byte spoils no other tip.
enum class TipEncoding { Utf8, Windows1252 };

// Whether the bytes are valid UTF-8 (no overlong forms, no surrogates,
// nothing above U+10FFFF).
bool isValidUtf8(std::string_view bytes);

// The tips of a tip file's bytes: a line ends at CR or at CR LF; a LF alone
// belongs to the tip; an empty line is a tip; a line end at the very end adds
// no tip; an empty file holds none.
//
// Gives back a buffer of TipBytes, allocated with this alignment.
struct TipBytesRelease {
    std::size_t alignment = 1;
    void operator()(char *p) const;
};

// A file's bytes in memory of their own. A new buffer is not zeroed and,
// when large, is laid in huge pages where the system has them: a file read
// into it costs the copy from the page cache and little more.
class TipBytes {
public:
    TipBytes() = default;
    // A copy of the bytes.
    explicit TipBytes(std::string_view bytes);
    // Room for `capacity` bytes, of which the first `size` are to be
    // written by the caller; nullopt when the memory cannot be had.
    static std::optional<TipBytes> withRoom(std::size_t size, std::size_t capacity);

    char *data() { return m_data.get(); }
    const char *data() const { return m_data.get(); }
    std::size_t size() const { return m_size; }
    std::size_t capacity() const { return m_capacity; }
    // Within the capacity.
    void resize(std::size_t size) { m_size = size; }
    std::string_view view() const { return {m_data.get(), m_size}; }
    // A copy with room for `capacity` bytes; false when the memory cannot
    // be had (the bytes stay as they were).
    bool grow(std::size_t capacity);

private:
    std::unique_ptr<char[], TipBytesRelease> m_data;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

// TipBook is the tip list with the number of the tip on show. Tips are only
// ever shown in order, so it keeps the files' bytes, the number of tips and
// where the tip on show starts, not an entry per tip: its memory is the
// bytes' size plus a constant, whatever the shape of the file.
class TipBook {
public:
    // Adds the tips of a file's bytes at the end of the list.
    void append(TipBytes bytes);
    void append(std::string_view bytes) { append(TipBytes(bytes)); }
    std::size_t count() const { return m_count; }
    std::int32_t tipNumber() const { return m_number; }
    // One tip on, back to 1 past the end (1 when empty).
    void advance();
    // The tip on show: nothing when the list is empty. The view is valid
    // while the book lives.
    std::optional<std::string_view> current() const;
    // How the tip on show is to be read, decided on its bytes alone.
    TipEncoding currentEncoding() const;

private:
    std::deque<TipBytes> m_buffers; // deque: appending moves no bytes
    std::size_t m_count = 0;
    std::int32_t m_number = 0;
    std::size_t m_buffer = 0; // where the tip on show starts
    std::size_t m_offset = 0;
};

// The number of tips in a file's bytes, by the rule above.
std::size_t countTips(std::string_view bytes);

// The text shown in place of a tip when the tip file is missing, "%1" the
// tip file's name and its line breaks those of a tip file (CR LF); the tip
// window shows it translated.
inline constexpr const char *kMissingFileWords = QT_TRANSLATE_NOOP(
    "telvora::tips::TipWindow", "That the %1 file was not found? \n\nCreate a text file named %1 using NotePad "
                                "with 1 tip per line. Then place it in the same directory as the application. ");

std::string missingFileText(std::string_view words = kMissingFileWords);

} // namespace telvora::tips
