// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "splash/surfaceframe.h"

#include <QMouseEvent>

namespace telvora::splash {

bool SurfaceFrame::onSurface(QPointF pos) const
{
    return rect().contains(pos.toPoint()) && childAt(pos.toPoint()) == nullptr;
}

void SurfaceFrame::mousePressEvent(QMouseEvent *event)
{
    // Presses on a child label reach here too (labels pass them on); they do
    // not count.
    m_pressed = event->button() == Qt::LeftButton && onSurface(event->position());
    event->accept();
}

void SurfaceFrame::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = m_pressed && event->button() == Qt::LeftButton && onSurface(event->position());
    m_pressed = false;
    event->accept();
    if (click)
        emit clicked();
}

} // namespace telvora::splash
