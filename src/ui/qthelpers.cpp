// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "ui/qthelpers.h"

#include <QIcon>

namespace telvora::ui {

QCursor iconCursor(const QString &iconPath)
{
    return QCursor(QIcon(iconPath).pixmap(32, 32), 0, 0);
}

} // namespace telvora::ui
