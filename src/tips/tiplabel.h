// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <QLabel>

namespace telvora::tips {

// A plain-text label that wraps as the tip area does (layOutTip): at word
// boundaries, and anywhere inside a word wider than the label, so that no
// tip runs past the right edge. Screen readers read it as any label.
class TipLabel final : public QLabel {
    Q_OBJECT
public:
    explicit TipLabel(QWidget *parent = nullptr);
    Q_DISABLE_COPY_MOVE(TipLabel)

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace telvora::tips
