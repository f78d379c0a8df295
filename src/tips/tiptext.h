// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <QFont>
#include <QSize>
#include <QString>

#include <string_view>

namespace telvora::tips {

// The text a fixed, word-wrapping label of `area` needs in order to show the
// tip exactly as it would show the whole of it: the leading part that fills
// the area and at least two wrapped lines below it (or all of it, when it
// fits). Bytes are decoded with the system's 8-bit encoding; CR LF, CR and LF
// each start a new line. Costs what the area shows, not what the tip holds.
QString visibleTipText(std::string_view bytes, const QFont &font, QSize area);

// The same for text that is already decoded.
QString displayText(const QString &text);

} // namespace telvora::tips
