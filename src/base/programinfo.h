// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include "base/translatable.h"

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
// The version's words, "%1" its numbers; the splash shows them translated.
inline constexpr const char *kVersionWords = QT_TRANSLATE_NOOP("telvora::splash::SplashWindow", "Version %1");

std::string versionText(const ProgramVersion &v, std::string_view words = kVersionWords);

// The version as the program's file and --version give it: the minor in
// two digits and the revision in four ("1.00.0005").
std::string releaseText(const ProgramVersion &v);

} // namespace telvora::base
