// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "thankyou/picturearea.h"

#include <QPainter>

namespace telvora::thankyou {

PictureArea::PictureArea(QWidget *parent) : QWidget(parent), m_picture(QStringLiteral(":/telvora/thankyou.jpg")) {}

void PictureArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // What the picture leaves free shows the system's window background.
    painter.fillRect(rect(), palette().color(QPalette::Base));
    painter.drawPixmap(0, 0, m_picture);
}

} // namespace telvora::thankyou
