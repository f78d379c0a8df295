// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <QPixmap>
#include <QWidget>

namespace telvora::thankyou {

// The picture area below the menu bar.
class PictureArea final : public QWidget {
    Q_OBJECT
public:
    explicit PictureArea(QWidget *parent);
    Q_DISABLE_COPY_MOVE(PictureArea)

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_picture;
};

} // namespace telvora::thankyou
