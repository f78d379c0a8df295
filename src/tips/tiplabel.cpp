// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "tips/tiplabel.h"

#include "tips/tiptext.h"

#include <QPainter>

namespace telvora::tips {

TipLabel::TipLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void TipLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    // layOutTip stops only once it has passed the height, so its last line can overhang; the clip
    // cuts that off.
    painter.setClipRect(area);
    // layOutTip draws at (0, 0), so the origin moves after the clip is set in widget coordinates.
    painter.translate(area.topLeft());
    painter.setPen(palette().color(foregroundRole()));
    tips::layOutTip(text(), font(), area.width(), area.height(), &painter);
}

} // namespace telvora::tips
