// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// Small conversions between the toolkit-free code and the windows.

#include <QCursor>
#include <QString>

#include <string_view>

namespace telvora::ui {

// UTF-8 text as a QString.
QString toQString(std::string_view text);

// A pointer drawn by one of the program's icons (32 x 32, hot spot at the
// top left).
QCursor iconCursor(const QString &iconPath);

} // namespace telvora::ui
