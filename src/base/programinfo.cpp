// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "base/programinfo.h"

namespace telvora::base {

std::string versionText(const ProgramVersion &v, std::string_view words)
{
    const std::string numbers =
        std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.revision);
    std::string text(words);
    if (const std::size_t at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, numbers);
    return text;
}

} // namespace telvora::base
