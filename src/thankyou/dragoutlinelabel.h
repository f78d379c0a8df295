// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <QLabel>

#include <memory>

namespace telvora::thankyou {

// The outline dragged: a window that is only its 1-pixel dotted frame (the
// rest is cut away by its mask, so whatever lies under it shows through on
// any desktop, with or without compositing).
class OutlineFrame final : public QWidget {
    Q_OBJECT
public:
    OutlineFrame();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

// A label that can be dragged: pressing on it drags an outline of its box,
// and releasing leaves the label where it was.
class DragOutlineLabel final : public QLabel {
    Q_OBJECT
public:
    explicit DragOutlineLabel(QWidget *parent);
    ~DragOutlineLabel() override;
    Q_DISABLE_COPY_MOVE(DragOutlineLabel)
    OutlineFrame *outline() const { return m_outline.get(); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    std::unique_ptr<OutlineFrame> m_outline; // a top-level window, owned here
    QPoint m_grab;
};

} // namespace telvora::thankyou
