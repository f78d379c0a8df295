// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include "base/failure.h"
#include "tips/startupsetting.h"
#include "tips/tipbook.h"
#include "tips/tipfile.h"
#include "ui/toplevelwindow.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace telvora::ui {
class Announcer;
}
namespace telvora::tips {

// The tip of the day. The screen flow reads the start-up setting before it
// makes one; a new window ticks its box (which stores "1") and shows the
// first tip. The window tells the user itself, once a run, when a click of
// the box could not be kept, or when the setting's file was too large to
// read.
class TipWindow final : public ui::TopLevelDialog {
    Q_OBJECT
public:
    static constexpr const char *Name = "tips";

    struct Services {
        settings::Setting<bool> &startup;
        QString programDirectory;
        ToldThisRun &told;
    };

    explicit TipWindow(Services services);
    Q_DISABLE_COPY_MOVE(TipWindow)

    // Adds the tips of the file and shows the first; nothing when it went
    // well, else why the file was not read.
    std::optional<tips::TipFileProblem> loadTips(const QString &fileName);
    void displayCurrentTip();

    const tips::TipBook &tipList() const { return m_tips; }

signals:
    // "OK" (or Enter, or Esc): the window is done.
    void dismissed();

protected:
    bool closesByCloseBox() const override { return false; }
    // Esc: OK is the cancel button too.
    void reject() override;
    void showEvent(QShowEvent *event) override;

private:
    void advanceTip();
    // Shows the text in place of a tip.
    void showText(const QString &text);
    void storeStartupChoice();
    // A box over the window with the text.
    void tell(const char *name, const QString &text);

    Services m_services;
    ui::Announcer *m_announcer;
    tips::TipBook m_tips;
    QWidget *m_tipArea = nullptr;
    QLabel *m_tipText = nullptr;
    QCheckBox *m_startup = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_ok = nullptr;
};

// What the user is told when the "Show Tips at Startup" choice was not kept.
QString choiceNotKeptText(const base::Failure &failure);
// What the user is told when the setting's file was too large to read.
QString settingNotReadText(const base::Failure &failure);

} // namespace telvora::tips
