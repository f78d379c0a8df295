// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include "tips/tipbook.h"

#include <QFont>
#include <QSize>
#include <QString>

#include <string_view>

class QPainter;

namespace telvora::tips {

// The tip area's layout: lines wrap at word boundaries, and a word wider
// than the area breaks anywhere; "\n" starts a new line. Lays out lines of
// `width` from the top until they pass `maxHeight`, draws them with `painter`
// at (0, 0) when one is given, and returns the height laid out.
qreal layOutTip(const QString &text, const QFont &font, qreal width, qreal maxHeight, QPainter *painter = nullptr);

// The text the tip area of `area` needs in order to show the tip exactly as
// it would show the whole of it: the leading part that fills the area and at
// least two wrapped lines below it (or all of it, when it fits). The bytes
// are read in the file's encoding, and a byte-order mark at their start
// shows as nothing; CR LF, CR and LF each start a new line. Costs what the
// area shows, not what the tip holds, whatever its shape.
QString visibleTipText(std::string_view bytes, TipEncoding encoding, const QFont &font, QSize area);

// The same for text that is already decoded.
QString displayText(const QString &text);

} // namespace telvora::tips
