// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "app/picturearea.h"

#include <QPainter>

namespace telvora::app {

PictureArea::PictureArea(QWidget *parent) : QWidget(parent), m_picture(QStringLiteral(":/telvora/thankyou.jpg")) {}

void PictureArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // What the picture leaves free shows the system's window background.
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.drawPixmap(0, 0, m_picture);
}

} // namespace telvora::app
