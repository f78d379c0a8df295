// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "tiplabel.h"

#include "tiptext.h"

#include <QPainter>

namespace telvora {

TipLabel::TipLabel(QWidget *parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void TipLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.setClipRect(area);
    painter.translate(area.topLeft());
    painter.setPen(palette().color(foregroundRole()));
    tips::layOutTip(text(), font(), area.width(), area.height(), &painter);
}

} // namespace telvora
