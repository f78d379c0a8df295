// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <QFont>
#include <QString>

namespace telvora::ui::fonts {

// The windows name the classic Windows faces; this maps each one to a
// metric-compatible face from the free font packages (docs/using.md has the
// table): Liberation Sans for Arial, Liberation Sans Narrow for Arial Narrow,
// Z003 for Lucida Handwriting, and Wine's MS Sans Serif, added when it is
// installed (face() gives Tahoma for it where the bitmap face would be drawn
// at the wrong size or weight).
void registerSubstitutes();

// A font by face and size in points, e.g. face("Arial", 18, true).
QFont face(const QString &family, qreal points, bool bold = false, bool italic = false);
// MS Sans Serif 8.25 pt, the default of every control.
QFont defaultFont();

} // namespace telvora::ui::fonts
