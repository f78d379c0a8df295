// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <QCursor>
#include <QString>

namespace telvora::ui {

// A pointer drawn by one of the program's icons (32 x 32, hot spot at the
// top left).
QCursor iconCursor(const QString &iconPath);

} // namespace telvora::ui
