// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include "forms.h"
#include "tipbook.h"

class QCheckBox;
class QLabel;
class QPushButton;

namespace telvora {

class SettingsStore;

// The tip of the day. It reads its start-up setting at every load and
// closes itself in that load when the tips are turned off.
class TipWindow final : public Form {
    Q_OBJECT
public:
    static constexpr const char *Name = "tips";

    struct Services {
        SettingsStore &settings;
        QString programDirectory;
        QString executableName;
        // Whether the user has been told in this run that the choice could
        // not be kept; null: the window keeps its own.
        bool *toldSaveFailure = nullptr;
    };

    TipWindow(Forms &forms, Services services);
    Q_DISABLE_COPY_MOVE(TipWindow)

    void formLoad() override;

    bool loadTips(const QString &fileName);
    void displayCurrentTip();

    const tips::TipBook &tipList() const { return m_tips; }
    QLabel *tipText() const { return m_tipText; }
    QCheckBox *startupBox() const { return m_startup; }
    QPushButton *nextTipButton() const { return m_next; }
    QPushButton *okButton() const { return m_ok; }

protected:
    bool closesByCloseBox() const override { return false; }
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void advanceTip();
    void storeStartupChoice();
    QString setting() const;

    Services m_services;
    bool m_toldSaveFailure = false;
    tips::TipBook m_tips;
    QLabel *m_tipText = nullptr;
    QCheckBox *m_startup = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_ok = nullptr;
};

} // namespace telvora
