// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "ui/toplevelwindow.h"

#include "ui/screenfit.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace telvora::ui {

TopLevelWindow::TopLevelWindow(Qt::WindowFlags flags) : QWidget(nullptr, flags), TopLevel(static_cast<QWidget &>(*this))
{}

TopLevelWindow::~TopLevelWindow() = default;

void TopLevelWindow::closeEvent(QCloseEvent *event)
{
    if (closedByCloseBox(event))
        emit closedByUser();
}

void TopLevelWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    shown(event);
}

TopLevelDialog::TopLevelDialog(Qt::WindowFlags flags) : QDialog(nullptr, flags), TopLevel(static_cast<QWidget &>(*this))
{}

TopLevelDialog::~TopLevelDialog() = default;

// Not QDialog's own close, which rejects: a dialog closes as any of the
// windows does.
void TopLevelDialog::closeEvent(QCloseEvent *event)
{
    if (closedByCloseBox(event))
        emit closedByUser();
}

void TopLevelDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    shown(event);
}

bool TopLevel::closedByCloseBox(QCloseEvent *event)
{
    if (m_retired) {
        event->accept();
        return false;
    }
    if (!closesByCloseBox()) {
        event->ignore();
        return false;
    }
    event->accept();
    return true;
}

void TopLevel::fitToScreen()
{
    const QScreen *s = m_window.screen();
    if (!s)
        return;
    const QRect area = s->availableGeometry();
    const QRect frame = m_window.frameGeometry();
    const ScreenRect fitted = fitWithin({frame.x(), frame.y(), frame.width(), frame.height()},
                                        {area.x(), area.y(), area.width(), area.height()});
    if (fitted.x != frame.x() || fitted.y != frame.y())
        m_window.setGeometry(m_window.geometry().translated(fitted.x - frame.x(), fitted.y - frame.y()));
}

void TopLevel::showInFront()
{
    fitToScreen();
    m_window.show();
    m_window.raise();
    // A Wayland client cannot ask for the focus (Qt would warn of it); the
    // compositor gives it to a new window.
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        m_window.activateWindow();
}

void TopLevel::retire(bool closeIt)
{
    m_retired = true;
    // No event of the window arrives any more, even one that is already due.
    for (QTimer *timer : m_window.findChildren<QTimer *>())
        timer->stop();
    if (closeIt) {
        m_window.close();
        m_window.setEnabled(false);
    } else {
        m_window.hide();
    }
    // The handler that asked for this may belong to the window itself.
    m_window.deleteLater();
}

void TopLevel::shown(QShowEvent *event)
{
    if (!m_framedFitDone && !event->spontaneous())
        fitOnceFramed(20);
}

// The frame is known once the window manager has put one round the window,
// shortly after the first show; until then the fit counts the client area.
void TopLevel::fitOnceFramed(int triesLeft)
{
    QTimer::singleShot(50, &m_window, [this, triesLeft] {
        if (m_retired || !m_window.isVisible())
            return;
        const bool framed = m_window.frameGeometry() != m_window.geometry();
        if (!framed && triesLeft > 1) {
            fitOnceFramed(triesLeft - 1);
            return;
        }
        m_framedFitDone = true;
        fitToScreen();
    });
}

} // namespace telvora::ui
