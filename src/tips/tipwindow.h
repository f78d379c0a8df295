// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include "base/failure.h"
#include "tips/tipbook.h"
#include "ui/toplevelwindow.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace telvora::ui {
class Announcer;
}
namespace telvora::settings {
class SettingsStore;
}
namespace telvora::tips {

// The tip of the day. The screen flow asks shownAtStart() before it makes
// one; a new window ticks its box (which stores "1") and shows the first tip.
class TipWindow final : public ui::TopLevelWindow {
    Q_OBJECT
public:
    static constexpr const char *Name = "tips";

    struct Services {
        settings::SettingsStore &settings;
        QString programDirectory;
        QString executableName;
    };

    // Whether the tips are shown at start, by the stored setting.
    static bool shownAtStart(const Services &services);

    explicit TipWindow(Services services);
    Q_DISABLE_COPY_MOVE(TipWindow)

    bool loadTips(const QString &fileName);
    void displayCurrentTip();

    const tips::TipBook &tipList() const { return m_tips; }

    // Tells the user, in a box over the window, that the choice of the
    // start-up box lasts only until the program ends.
    void tellChoiceNotKept(const base::Failure &failure);

signals:
    // "OK" (or Enter, or Esc): the window is done.
    void finished();
    // A click of the user's on the start-up box could not be stored.
    void choiceNotKept(const telvora::base::Failure &failure);

protected:
    bool closesByCloseBox() const override { return false; }
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void advanceTip();
    void storeStartupChoice();

    Services m_services;
    ui::Announcer *m_announcer;
    tips::TipBook m_tips;
    QLabel *m_tipText = nullptr;
    QCheckBox *m_startup = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_ok = nullptr;
};

// What the user is told when the "Show Tips at Startup" choice was not kept.
QString choiceNotKeptText(const base::Failure &failure);

} // namespace telvora::tips
