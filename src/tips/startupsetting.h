// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include "settings/setting.h"

namespace telvora::tips {

// Whether the tip window shows at start: kept under the program's name in
// the section "Options", key "Show Tips at Startup", as "1" or "0"; on
// when nothing is stored or what is stored is no 32-bit number.
settings::Setting<bool> startupSetting(settings::SettingsStore &store, const QString &executableName);

// What the tip windows of one run have told the user about the setting:
// each trouble is told once a run, however many tip windows come.
struct ToldThisRun {
    bool notKept = false;
    bool notRead = false;
};

} // namespace telvora::tips
