// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "base/programinfo.h"

namespace telvora::base {

std::string versionText(const ProgramVersion &v)
{
    return "Version " + std::to_string(v.major) + "." + std::to_string(v.minor) + "." + std::to_string(v.revision);
}

} // namespace telvora::base
