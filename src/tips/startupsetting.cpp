// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "tips/startupsetting.h"

namespace telvora::tips {

settings::Setting<bool> startupSetting(settings::SettingsStore &store, const QString &executableName)
{
    return {store, executableName, QStringLiteral("Options"), QStringLiteral("Show Tips at Startup"), true};
}

} // namespace telvora::tips
