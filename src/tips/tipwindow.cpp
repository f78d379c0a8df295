// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "tips/tipwindow.h"

#include "tips/tipfile.h"
#include "tips/tiplabel.h"
#include "tips/tiptext.h"
#include "ui/fonts.h"
#include "ui/screenreader.h"
#include "ui/twips.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <utility>
#include <variant>

namespace telvora::tips {
namespace {

QLabel *whiteLabel(QLabel *l, const char *name, const QString &text, QRect geometry)
{
    l->setText(text);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setGeometry(geometry);
    l->setAutoFillBackground(true);
    l->setBackgroundRole(QPalette::Base);
    l->setForegroundRole(QPalette::Text);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return l;
}

} // namespace

TipWindow::TipWindow(Services services)
    : ui::TopLevelDialog(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_services(std::move(services)), m_announcer(new ui::Announcer(this))
{
    setObjectName(QString::fromLatin1(Name));
    setWindowTitle(tr(":: Tip Hari Ini  ::"));
    setWindowIcon(QIcon(QStringLiteral(":/telvora/tips.ico")));
    setFont(ui::fonts::defaultFont());
    setGeometry(ui::twipsRect(3630, 2850, 5415, 3285));
    setFixedSize(size());

    auto *picture = m_tipArea = new QWidget(this);
    picture->setObjectName(QStringLiteral("tipArea"));
    picture->setGeometry(ui::twipsRect(120, 120, 5175, 2715));
    picture->setAutoFillBackground(true);
    QPalette white = picture->palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    picture->setPalette(white);
    picture->setFocusPolicy(Qt::StrongFocus);
    picture->setAccessibleName(tr("Tahukah anda ..."));

    auto *image = new QLabel(picture);
    image->setObjectName(QStringLiteral("tipImage"));
    image->setGeometry(0, 0, 32, 32);
    image->setPixmap(QIcon(QStringLiteral(":/telvora/tipimage.ico")).pixmap(32, 32));
    whiteLabel(new QLabel(picture), "didYouKnowLabel", tr("Tahukah anda ..."), ui::twipsRect(540, 180, 2655, 255));
    m_tipText = whiteLabel(new TipLabel(picture), "tipTextLabel", QString(), ui::twipsRect(180, 600, 4755, 1935));

    m_startup = new QCheckBox(tr("&Show Tips at Startup"), this);
    m_startup->setObjectName(QStringLiteral("showAtStartupBox"));
    m_startup->setGeometry(ui::twipsRect(120, 2940, 2055, 315));
    m_next = new QPushButton(tr("&Next Tip"), this);
    m_next->setObjectName(QStringLiteral("nextTipButton"));
    m_next->setGeometry(ui::twipsRect(3840, 2880, 1215, 375));
    m_ok = new QPushButton(tr("OK"), this);
    m_ok->setObjectName(QStringLiteral("okButton"));
    m_ok->setGeometry(ui::twipsRect(2520, 2880, 1215, 375));
    m_ok->setDefault(true);

    setTabOrder(m_ok, picture);
    setTabOrder(picture, m_next);
    setTabOrder(m_next, m_startup);
    m_ok->setFocus();

    // The choice is stored on the user's clicks and on changes made by code
    // alike (the load ticks the box).
    connect(m_startup, &QCheckBox::toggled, this, &TipWindow::storeStartupChoice);
    connect(m_next, &QPushButton::clicked, this, [this] {
        advanceTip();
        // The new tip, for a screen reader: the focus stays on the button.
        m_announcer->announce(m_tipText->text());
    });
    connect(m_ok, &QPushButton::clicked, this, &TipWindow::dismissed);

    m_startup->setChecked(true);
    const auto problem = loadTips(tips::findTipFile(m_services.programDirectory));
    if (problem == tips::TipFileProblem::TooLarge)
        showText(tips::displayText(
            tr("Fail %1 terlalu besar untuk dibaca. \n\nSimpan tip dalam fail teks yang lebih kecil bernama %1, "
               "1 tip bagi setiap baris, di direktori yang sama dengan aplikasi. ")
                .arg(QString::fromLatin1(tips::kTipFileName))));
    else if (problem)
        showText(tips::displayText(
            QString::fromStdString(tips::missingFileText(tr(tips::kMissingFileWords).toStdString()))));
}

std::optional<tips::TipFileProblem> TipWindow::loadTips(const QString &fileName)
{
    // Ordinary files only: a directory of that name is not the tip file.
    if (!QFileInfo(fileName).isFile())
        return tips::TipFileProblem::NotRead;
    auto read = tips::readTipFile(fileName);
    auto *bytes = std::get_if<tips::TipBytes>(&read);
    if (!bytes)
        return std::get<tips::TipFileProblem>(read);
    m_tips.append(std::move(*bytes));
    advanceTip();
    return std::nullopt;
}

void TipWindow::advanceTip()
{
    m_tips.advance();
    displayCurrentTip();
}

void TipWindow::displayCurrentTip()
{
    const auto tip = m_tips.current();
    if (!tip)
        return;
    showText(tips::visibleTipText(*tip, m_tips.currentEncoding(), m_tipText->font(), m_tipText->size()));
}

void TipWindow::showText(const QString &text)
{
    m_tipText->setText(text);
    // The tip area's stop in the Tab order is read with the tip, not with
    // "Tahukah anda ..." alone.
    m_tipArea->setAccessibleDescription(text);
}

void TipWindow::storeStartupChoice()
{
    // A store that cannot be written is no reason to stop: the window goes
    // on. A click of the user's that is lost is told, once a run; the new
    // window's own save of "1" fails quietly.
    const auto failure = m_services.startup.setValue(m_startup->isChecked());
    if (failure && isVisible() && !std::exchange(m_services.told.notKept, true))
        tell("settingNotKept", choiceNotKeptText(*failure));
}

QString choiceNotKeptText(const base::Failure &failure)
{
    // Where the choice was to be kept, when the store knows it.
    if (failure.where.isEmpty())
        return TipWindow::tr("Pilihan \"Show Tips at Startup\" tidak dapat disimpan. Pilihan ini hanya berkuat kuasa "
                             "sehingga program ditutup.");
    return TipWindow::tr("Pilihan \"Show Tips at Startup\" tidak dapat disimpan di %1. Pilihan ini hanya berkuat "
                         "kuasa sehingga program ditutup.")
        .arg(failure.where);
}

QString settingNotReadText(const base::Failure &failure)
{
    return TipWindow::tr("Fail tetapan %1 terlalu besar (lebih daripada 1 MiB) dan tidak dibaca, jadi tip "
                         "dipaparkan. Fail itu tidak diubah; pilihan \"Show Tips at Startup\" tidak dapat "
                         "disimpan selagi fail itu sebesar ini.")
        .arg(failure.where);
}

void TipWindow::tell(const char *name, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, windowTitle(), QString(), QMessageBox::Ok, this);
    box.setObjectName(QString::fromLatin1(name));
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.exec();
}

void TipWindow::reject()
{
    m_ok->click();
}

void TipWindow::showEvent(QShowEvent *event)
{
    ui::TopLevelDialog::showEvent(event);
    m_ok->setFocus();
    // A setting that could not be read shows the tips, the user's stored
    // choice perhaps otherwise: said once the window is up, once a run.
    if (m_services.told.notRead)
        return;
    if (const auto unread = m_services.startup.readFailure()) {
        m_services.told.notRead = true;
        QTimer::singleShot(0, this, [this, failure = *unread] { tell("settingNotRead", settingNotReadText(failure)); });
    }
}

} // namespace telvora::tips
