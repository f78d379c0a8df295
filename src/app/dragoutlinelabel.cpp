// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "dragoutlinelabel.h"

#include <QMouseEvent>
#include <QRubberBand>

namespace telvora {

DragOutlineLabel::DragOutlineLabel(QWidget *parent) : QLabel(parent) {}

DragOutlineLabel::~DragOutlineLabel() = default;

void DragOutlineLabel::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_grab = event->position().toPoint();
    if (!m_outline) {
        // A window of its own, so that the outline follows the pointer over
        // the whole screen, not only over the picture.
        m_outline = std::make_unique<QRubberBand>(QRubberBand::Rectangle);
        m_outline->setObjectName(QStringLiteral("DragOutline"));
    }
    m_outline->setGeometry(QRect(mapToGlobal(QPoint(0, 0)), size()));
    m_outline->show();
    event->accept();
}

void DragOutlineLabel::mouseMoveEvent(QMouseEvent *event)
{
    // The label has the pointer while the button is held, wherever it goes.
    if (m_outline && m_outline->isVisible())
        m_outline->move(event->globalPosition().toPoint() - m_grab);
    event->accept();
}

void DragOutlineLabel::mouseReleaseEvent(QMouseEvent *event)
{
    // Dropping changes nothing: the outline goes and the label stays.
    if (m_outline)
        m_outline->hide();
    event->accept();
}

} // namespace telvora
