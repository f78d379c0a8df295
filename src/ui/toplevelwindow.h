// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <QWidget>

namespace telvora::ui {

// One of the program's top-level windows. It keeps within its screen, and a
// window without a close box closes only by its own code. Once retired no
// handler of it runs any more; the screen flow retires it and it is deleted
// after the handler that asked for that has returned.
class TopLevelWindow : public QWidget {
    Q_OBJECT
public:
    explicit TopLevelWindow(Qt::WindowFlags flags);
    ~TopLevelWindow() override;
    Q_DISABLE_COPY_MOVE(TopLevelWindow)

    // Keeps the window's place when the whole window, frame included, lies
    // within its screen's available area (panels excluded); else moves it
    // just enough to lie within it, to the area's top-left corner where it is
    // larger. showInFront() calls it before the window shows and again once
    // the window manager has framed it.
    void fitToScreen();
    // Shows the window in front and active.
    void showInFront();

    // Takes the window out of the program: its timers stop at once, it
    // closes (or, at the immediate end, hides), and it is deleted later.
    void retire(bool closeIt);
    bool isRetired() const { return m_retired; }

signals:
    // The window manager's close button was used on a window that closes by it.
    void closedByUser();

protected:
    // Whether the window manager's close button closes the window. A window
    // without a control box returns false.
    virtual bool closesByCloseBox() const { return true; }
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void fitOnceFramed(int triesLeft);

    bool m_retired = false;
    bool m_framedFitDone = false;
};

} // namespace telvora::ui
