// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <QFrame>

namespace telvora::splash {

// The splash's frame: a click counts only on its own surface, not on the
// labels and pictures that lie on it.
class SurfaceFrame final : public QFrame {
    Q_OBJECT
public:
    explicit SurfaceFrame(QWidget *parent) : QFrame(parent) {}
    Q_DISABLE_COPY_MOVE(SurfaceFrame)
signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool onSurface(QPointF pos) const;
    bool m_pressed = false;
};

} // namespace telvora::splash
