// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "ui/toplevelwindow.h"

#include "ui/screenfit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace telvora::ui {

TopLevelWindow::TopLevelWindow(Qt::WindowFlags flags) : QWidget(nullptr, flags) {}

TopLevelWindow::~TopLevelWindow() = default;

void TopLevelWindow::closeEvent(QCloseEvent *event)
{
    if (m_retired) {
        event->accept();
        return;
    }
    if (!closesByCloseBox()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closedByUser();
}

void TopLevelWindow::fitToScreen()
{
    const QScreen *s = screen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    const QRect frame = frameGeometry();
    const ScreenRect fitted = fitWithin({frame.x(), frame.y(), frame.width(), frame.height()},
                                        {area.x(), area.y(), area.width(), area.height()});
    if (fitted.x != frame.x() || fitted.y != frame.y())
        setGeometry(geometry().translated(fitted.x - frame.x(), fitted.y - frame.y()));
}

void TopLevelWindow::showInFront()
{
    fitToScreen();
    show();
    raise();
    // A Wayland client cannot ask for the focus (Qt would warn of it); the
    // compositor gives it to a new window.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        activateWindow();
}

void TopLevelWindow::retire(bool closeIt)
{
    m_retired = true;
    // No event of the window arrives any more, even one that is already due.
    for (QTimer *timer : findChildren<QTimer *>())
        timer->stop();
    if (closeIt) {
        close();
        setEnabled(false);
    } else {
        hide();
    }
    // The handler that asked for this may belong to the window itself.
    deleteLater();
}

void TopLevelWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_framedFitDone && !event->spontaneous())
        fitOnceFramed(20);
}

// The frame is known once the window manager has put one round the window,
// shortly after the first show; until then the fit counts the client area.
void TopLevelWindow::fitOnceFramed(int triesLeft)
{
    QTimer::singleShot(50, this, [this, triesLeft] {
        if (m_retired || !isVisible())
            return;
        const bool framed = frameGeometry() != geometry();
        if (!framed && triesLeft > 1) {
            fitOnceFramed(triesLeft - 1);
            return;
        }
        m_framedFitDone = true;
        fitToScreen();
    });
}

} // namespace telvora::ui
