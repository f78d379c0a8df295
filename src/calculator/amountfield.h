// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include <QLineEdit>

class QTimer;

namespace telvora {

// One amount field of the calculator: a single-line, right-aligned text box.
// A read-only field takes no edits from the user but still takes the focus,
// shows its caret and lets the text be selected and copied. A field may keep
// its selection highlighted while another control has the focus. Characters
// that draw nothing never enter a field.
class AmountField final : public QLineEdit {
    Q_OBJECT
public:
    explicit AmountField(QWidget *parent);
    Q_DISABLE_COPY_MOVE(AmountField)

    void setKeepsSelection(bool keeps) { m_keepsSelection = keeps; }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_keepsSelection = false;
    bool m_caretOn = false;
    QTimer *m_blink; // a child, so that it stops with its window
};

} // namespace telvora
