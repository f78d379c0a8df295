// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <string>
#include <string_view>

namespace telvora::base {

// Build facts of the program, as the splash shows them.
struct ProgramVersion {
    int major = TELVORA_VERSION_MAJOR;
    int minor = TELVORA_VERSION_MINOR;
    int revision = TELVORA_VERSION_PATCH;
};
inline constexpr ProgramVersion kVersion{};
inline constexpr std::string_view kTitle = "Telvora";

// "Version " followed by major.minor.revision in plain decimal.
std::string versionText(const ProgramVersion &v);

} // namespace telvora::base
