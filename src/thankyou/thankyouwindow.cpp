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

#include <QMenuBar>
#include <QShortcut>

namespace telvora::thankyou {

ThankYouWindow::ThankYouWindow()
    : ui::TopLevelWindow(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowCloseButtonHint)
{
    setObjectName(QString::fromLatin1(Name));
    ui::readAsDialog(this);
    setWindowTitle(QStringLiteral("Terima Kasih"));
    setFont(ui::fonts::defaultFont());
    setCursor(ui::iconCursor(QStringLiteral(":/telvora/thankyou-pointer.ico")));

    auto *menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("menuBar"));
    menu->setNativeMenuBar(false);
    QAction *quit = menu->addAction(QStringLiteral("Keluar"));
    quit->setObjectName(QStringLiteral("quitAction"));
    connect(quit, &QAction::triggered, this, &ThankYouWindow::endRequested);
    // F10 takes the keyboard to the menu bar, as on the system's platform;
    // Enter then chooses the highlighted entry, Esc leaves.
    auto *f10 = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(f10, &QShortcut::activated, this, [menu, quit] {
        menu->setFocus(Qt::MenuBarFocusReason);
        menu->setActiveAction(quit);
    });

    auto *area = new PictureArea(this);
    area->setObjectName(QStringLiteral("pictureArea"));
    const QRect client = ui::twipsRect(4350, 3630, 3510, 2295);
    const int menuHeight = menu->sizeHint().height();
    menu->setGeometry(0, 0, client.width(), menuHeight);
    area->setGeometry(0, menuHeight, client.width(), client.height());
    setGeometry(client.x(), client.y() - menuHeight, client.width(), client.height() + menuHeight);
    setFixedSize(size());

    auto *memory = new QLabel(QStringLiteral("Sweet memory"), area);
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
    setAccessibleDescription(memory->text() + QLatin1Char(' ') + initials->text());
    platform::hideFromTaskbar(this);
}

} // namespace telvora::thankyou
