// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include "splash/surfaceframe.h"
#include "ui/toplevelwindow.h"

#include <QKeyEvent>
#include <QTimer>

class QLabel;

namespace telvora::splash {

// The splash. Its timer, any key that yields a character and a click on
// the frame's surface each run the closing sequence, which happens once.
class SplashWindow final : public ui::TopLevelWindow {
    Q_OBJECT
public:
    static constexpr const char *Name = "splash";
    static constexpr int kTimerInterval = 1500;
    // How long a splash that never comes on screen waits before it goes.
    static constexpr int kNotOnScreenLimit = 10000;

    SplashWindow();
    Q_DISABLE_COPY_MOVE(SplashWindow)

    // Shows the version and title and starts the timer, whose 1.5 s count
    // from when the window is on screen.
    void start();

signals:
    // The timer, a key or a click: the closing sequence is due. Once.
    void dismissed();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    bool closesByCloseBox() const override { return false; }

private:
    void dismiss();

    QTimer *m_timer = nullptr;
    QLabel *m_handle = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_title = nullptr;
    bool m_closed = false;
    bool m_onScreen = false;
};

// Whether a key press yields a character: letters, digits, signs, Space,
// Enter, Backspace, Esc, Tab and Shift+Tab, Ctrl with a letter; not Shift,
// Ctrl or Alt alone, arrows, function keys, Delete, or Alt with a key.
bool yieldsCharacter(const QKeyEvent &event);

} // namespace telvora::splash
