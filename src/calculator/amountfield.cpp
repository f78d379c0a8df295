// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "amountfield.h"

#include <QFocusEvent>
#include <QGuiApplication>
#include <QPainter>
#include <QStyleHints>
#include <QTimer>
#include <QValidator>

#include <limits>

namespace telvora {
namespace {

// Drops the characters that draw nothing (Unicode's format characters: zero
// width spaces and joiners, the byte-order mark, the soft hyphen, the
// bidirectional embeddings, overrides and isolates) from every edit, typed,
// pasted, dropped or composed, so that a field holds what it shows.
class VisibleTextValidator final : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString &text, int &pos) const override
    {
        qsizetype kept = 0;
        int removedBeforeCaret = 0;
        const qsizetype n = text.size();
        for (qsizetype i = 0; i < n; ++i) {
            const QChar c = text.at(i);
            char32_t code = c.unicode();
            qsizetype width = 1;
            if (c.isHighSurrogate() && i + 1 < n && text.at(i + 1).isLowSurrogate()) {
                code = QChar::surrogateToUcs4(c, text.at(i + 1));
                width = 2;
            }
            if (QChar::category(code) == QChar::Other_Format) {
                if (i < pos)
                    removedBeforeCaret += static_cast<int>(width);
            } else {
                for (qsizetype k = 0; k < width; ++k)
                    text[kept++] = text.at(i + k);
            }
            i += width - 1;
        }
        if (kept != n) {
            text.truncate(kept);
            pos -= removedBeforeCaret;
        }
        return Acceptable;
    }
};

} // namespace

AmountField::AmountField(QWidget *parent) : QLineEdit(parent), m_blink(new QTimer(this))
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // No length limit: a field text may be as long as the user pastes.
    setMaxLength(std::numeric_limits<int>::max());
    setValidator(new VisibleTextValidator(this));
    const int flash = QGuiApplication::styleHints()->cursorFlashTime();
    m_blink->setInterval(flash > 0 ? flash / 2 : 500);
    connect(m_blink, &QTimer::timeout, this, [this] {
        m_caretOn = !m_caretOn;
        update();
    });
}

void AmountField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    if (isReadOnly()) {
        m_caretOn = true;
        m_blink->start();
    }
}

void AmountField::focusOutEvent(QFocusEvent *event)
{
    if (m_keepsSelection && hasSelectedText()) {
        // QLineEdit keeps the selection when the whole window loses the
        // focus; told so, it keeps it here too and hides its caret (a
        // selection set again afterwards would bring a steady caret back).
        QFocusEvent keep(event->type(), Qt::ActiveWindowFocusReason);
        QLineEdit::focusOutEvent(&keep);
    } else {
        QLineEdit::focusOutEvent(event);
    }
    m_blink->stop();
    m_caretOn = false;
}

void AmountField::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    // QLineEdit draws no caret in a read-only field; these fields show one.
    if (isReadOnly() && hasFocus() && m_caretOn) {
        QPainter painter(this);
        const QRect r = cursorRect();
        painter.fillRect(QRect(r.center().x(), r.top(), 1, r.height()), palette().color(QPalette::Text));
    }
}

} // namespace telvora
