// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <QDialog>
#include <QWidget>

namespace telvora::ui {

// What every one of the program's top-level windows does, whichever Qt
// window it is made of (TopLevelWindow, TopLevelDialog). It keeps within its
// screen, and a window without a close box closes only by its own code.
// Once retired no handler of it runs any more; the screen flow retires it
// and it is deleted after the handler that asked for that has returned.
class TopLevel {
public:
    virtual ~TopLevel() = default;
    Q_DISABLE_COPY_MOVE(TopLevel)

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

protected:
    explicit TopLevel(QWidget &window) : m_window(window) {}

    // Whether the window manager's close button closes the window. A window
    // without a control box returns false.
    virtual bool closesByCloseBox() const { return true; }
    // The window's close and show events go through these: the close is
    // taken or refused, and true means the user closed it by the close box.
    bool closedByCloseBox(QCloseEvent *event);
    void shown(QShowEvent *event);

private:
    void fitOnceFramed(int triesLeft);

    QWidget &m_window;
    bool m_retired = false;
    bool m_framedFitDone = false;
};

// A top-level window.
class TopLevelWindow : public QWidget, public TopLevel {
    Q_OBJECT
public:
    explicit TopLevelWindow(Qt::WindowFlags flags);
    ~TopLevelWindow() override;
    Q_DISABLE_COPY_MOVE(TopLevelWindow)

signals:
    // The window manager's close button was used on a window that closes by it.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

// A top-level window that is a dialog, with what Qt's dialogs give: Enter
// clicks the button that has the focus, or else the default button; Esc
// rejects (reject()); a screen reader reads it as a dialog.
class TopLevelDialog : public QDialog, public TopLevel {
    Q_OBJECT
public:
    explicit TopLevelDialog(Qt::WindowFlags flags);
    ~TopLevelDialog() override;
    Q_DISABLE_COPY_MOVE(TopLevelDialog)

signals:
    // The window manager's close button was used on a window that closes by it.
    void closedByUser();

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
};

} // namespace telvora::ui
