// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "thankyou/thankyouwindow.h"

#include "thankyou/dragoutlinelabel.h"
#include "thankyou/picturearea.h"

#include "base/authorcard.h"
#include "platform/platform.h"
#include "ui/fonts.h"
#include "ui/qthelpers.h"
#include "ui/screenreader.h"
#include "ui/twips.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>

namespace telvora::thankyou {

ThankYouWindow::ThankYouWindow()
    : ui::TopLevelWindow(platform::toolWindowType() | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint
                         | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QString::fromLatin1(Name));
    ui::readAsDialog(this);
    setWindowTitle(tr("Terima Kasih"));
    setFont(ui::fonts::defaultFont());
    setCursor(ui::iconCursor(QStringLiteral(":/telvora/thankyou-pointer.ico")));

    auto *menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("menuBar"));
    menu->setNativeMenuBar(false);
    QAction *quit = menu->addAction(tr("Keluar"));
    quit->setObjectName(QStringLiteral("quitAction"));
    ui::readAsMenu(quit);
    connect(quit, &QAction::triggered, this, &ThankYouWindow::endRequested);
    // F10 takes the keyboard to the menu bar, as on the system's platform;
    // Enter then chooses the highlighted entry, Esc leaves.
    const auto toMenu = [menu, quit] {
        menu->setFocus(Qt::MenuBarFocusReason);
        menu->setActiveAction(quit);
    };
    connect(new QShortcut(QKeySequence(Qt::Key_F10), this), &QShortcut::activated, this, toMenu);

    auto *area = new PictureArea(this);
    area->setObjectName(QStringLiteral("pictureArea"));
    const QRect client = ui::twipsRect(4350, 3630, 3510, 2295);
    const int menuHeight = menu->sizeHint().height();
    menu->setGeometry(0, 0, client.width(), menuHeight);
    area->setGeometry(0, menuHeight, client.width(), client.height());
    setGeometry(client.x(), client.y() - menuHeight, client.width(), client.height() + menuHeight);
    setFixedSize(size());

    auto *memory = new QLabel(tr("Sweet memory"), area);
    memory->setObjectName(QStringLiteral("memoryLabel"));
    memory->setTextFormat(Qt::PlainText);
    memory->setGeometry(ui::twipsRect(1080, 1440, 2295, 375));
    memory->setFont(ui::fonts::face(QStringLiteral("Lucida Handwriting"), 12, true, true));
    QPalette red = memory->palette();
    red.setColor(QPalette::WindowText, QColor(0xFF, 0x00, 0x00));
    memory->setPalette(red);

    auto *initials = new DragOutlineLabel(area);
    initials->setObjectName(QStringLiteral("initialsLabel"));
    initials->setTextFormat(Qt::PlainText);
    initials->setText(QString::fromUtf8(base::kAuthorCard.institutionInitials));
    initials->setGeometry(ui::twipsRect(1680, 1800, 1815, 375));
    initials->setAlignment(Qt::AlignCenter);
    initials->setFont(ui::fonts::face(QStringLiteral("MS Sans Serif"), 13.5, true));
    QPalette green = initials->palette();
    green.setColor(QPalette::WindowText, QColor(0x00, 0xFF, 0x00));
    initials->setPalette(green);

    // What a screen reader reads when the window comes up: its words,
    // which are too few for it to take them as the window's text.
    const QString words = memory->text() + QLatin1Char(' ') + initials->text();
    setAccessibleDescription(words);
    // The keyboard's path, each step of it heard: the picture (its words)
    // and the menu, Tab going from one to the other either way; Esc in the
    // menu goes back to the picture. Nothing changes on screen.
    area->setFocusPolicy(Qt::StrongFocus);
    area->setAccessibleName(words);
    m_menu = menu;
    m_picture = area;
    const auto tab = [this, toMenu] {
        if (m_menu->hasFocus())
            leaveMenu();
        else
            toMenu();
    };
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Tab), QKeySequence(Qt::SHIFT | Qt::Key_Backtab)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, tab);
    menu->installEventFilter(this);
    area->setFocus();
    platform::hideFromTaskbar(this);
}

void ThankYouWindow::leaveMenu()
{
    // Out of the menu, so that F10 comes back to it and is heard again.
    m_menu->setActiveAction(nullptr);
    m_picture->setFocus(Qt::OtherFocusReason);
}

bool ThankYouWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The menu bar leaves Esc's focus where it was; the picture takes it.
    if (watched == m_menu && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
        leaveMenu();
        return true;
    }
    return ui::TopLevelWindow::eventFilter(watched, event);
}

} // namespace telvora::thankyou
