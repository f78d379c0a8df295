// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// The tips of the tip window: the list read from the tip file and the
// position of the tip on show. Plain C++; the window decodes and shows.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace telvora::tips {

inline constexpr const char *kTipFileName = "TIPOFDAY.TXT";

// Splits the bytes of a tip file into its lines. A line ends at CR or at
// CR LF; a LF alone belongs to the tip; an empty line is a tip; a line end at
// the very end adds no tip; an empty file holds none. The views point into
// `bytes`.
std::vector<std::string_view> splitTips(std::string_view bytes);

// TipList with TipNumber.
class TipBook {
public:
    // Adds the lines of a file's bytes at the end of the list.
    void append(std::string bytes);
    std::size_t count() const { return m_list.size(); }
    // The entry at a 1-based position.
    std::string_view entry(std::int32_t position) const { return m_list.at(static_cast<std::size_t>(position - 1)); }
    std::int32_t tipNumber() const { return m_number; }
    // AdvanceTip's stepping: one on, back to 1 past the end (1 when empty).
    void advance();
    // What DisplayCurrentTip shows: nothing when the list is empty.
    std::optional<std::string_view> current() const;

private:
    std::deque<std::string> m_buffers; // owns the bytes the list points into
    std::vector<std::string_view> m_list;
    std::int32_t m_number = 0;
};

// The text shown in place of a tip when the tip file is missing.
std::string missingFileText();

// Whether the tip window shows, from the stored setting's text. Only a stored
// 0 turns the tips off; a text that is not a decimal 32-bit integer counts as
// on (the window then stores "1" again).
bool tipsTurnedOn(std::string_view storedText);

} // namespace telvora::tips
