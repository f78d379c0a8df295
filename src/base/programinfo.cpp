// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "base/programinfo.h"

namespace telvora::base {

// Builds the version as text in two forms: plain numbers set into a phrase the caller may pass
// translated, and zero-padded numbers without words.
std::string versionText(const ProgramVersion &v, std::string_view words)
{
    const std::string numbers =
        std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.revision);
    std::string text(words);
    // Words without "%1" come back unchanged, so the numbers are then missing.
    if (const std::size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, numbers);
    return text;
}

std::string releaseText(const ProgramVersion &v)
{
    const auto padded = [](int n, std::size_t width) {
        std::string digits = std::to_string(n);
        // Sizes are unsigned, so the comparison keeps the subtraction from wrapping; 12345 at
        // width 4 stays whole.
        return std::string(width > digits.size() ? width - digits.size() : 0, '0') + digits;
    };
    return std::to_string(v.major) + "." + padded(v.minor, 2) + "." + padded(v.revision, 4);
}

} // namespace telvora::base
