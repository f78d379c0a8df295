// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include "ui/toplevelwindow.h"

class QMenuBar;

namespace telvora::thankyou {

// The thank-you window, shown when the user leaves the calculator. Its only
// menu entry ends the program at once.
class ThankYouWindow final : public ui::TopLevelWindow {
    Q_OBJECT
public:
    static constexpr const char *Name = "thankYou";

    ThankYouWindow();
    Q_DISABLE_COPY_MOVE(ThankYouWindow)

signals:
    // "Keluar" in the menu: the program ends at once.
    void endRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void leaveMenu();

    QMenuBar *m_menu = nullptr;
    QWidget *m_picture = nullptr;
};

} // namespace telvora::thankyou
