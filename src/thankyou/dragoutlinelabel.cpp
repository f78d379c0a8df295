// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "thankyou/dragoutlinelabel.h"

#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

namespace telvora::thankyou {

OutlineFrame::OutlineFrame()
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput
                           | Qt::WindowDoesNotAcceptFocus)
{
    setObjectName(QStringLiteral("dragOutline"));
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void OutlineFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const QRect outer = rect();
    setMask(QRegion(outer).subtracted(QRegion(outer.adjusted(1, 1, -1, -1))));
}

void OutlineFrame::paintEvent(QPaintEvent *)
{
    // Black dots on white, seen on any background.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    QPen dots(Qt::black, 0, Qt::DotLine);
    painter.setPen(dots);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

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
        m_outline = std::make_unique<OutlineFrame>();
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

} // namespace telvora::thankyou
