// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// What a screen reader is told beyond what the controls themselves say.

#include <QWidget>

class QAction;

namespace telvora::ui {

// Tells a screen reader a message at once, as a desktop notification is
// told, while nothing changes on screen: an empty, one-pixel child that
// takes no focus and no clicks, whose appearing a screen reader speaks with
// its name. The message stands in a window of its own for a screen reader
// (this widget), so that it is said alone: in a dialog, Orca would say the
// dialog and all its text again before it. Without a screen reader it only
// keeps the message.
class Announcer final : public QWidget {
    Q_OBJECT
public:
    explicit Announcer(QWidget *parent);
    Q_DISABLE_COPY_MOVE(Announcer)

    void announce(const QString &message);
    // Puts `message` in the place of the last one without telling it: a
    // screen reader that asks later reads this one (what a box on screen
    // already says, or nothing), not news that no longer holds.
    void replace(const QString &message);
    // The last message told.
    QString message() const { return m_message->accessibleName(); }

private:
    QWidget *m_message;
};

// Has a screen reader say the entry of a menu bar that opens no menu as a
// menu, with its role: Orca says an entry of a menu bar by its name alone,
// which tells a blind user neither that the keyboard is in the menu nor
// what it is. Choosing it does what choosing the entry does.
void readAsMenu(QAction *entry);

// Has a screen reader read the window as it reads a dialog: when the window
// comes up, its title and then every text in it that labels no control.
void readAsDialog(QWidget *window);

} // namespace telvora::ui
