// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "tiptext.h"

#include <QFontMetrics>
#include <QRect>

namespace telvora::tips {
namespace {

QString decode(std::string_view bytes)
{
    return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool overflowsBy(const QString &text, const QFontMetrics &metrics, QSize area, int lines)
{
    const QRect bounds =
        metrics.boundingRect(QRect(0, 0, area.width(), 1 << 30), Qt::TextWordWrap | Qt::AlignLeft, text);
    return bounds.height() >= area.height() + lines * metrics.lineSpacing();
}

} // namespace

QString displayText(const QString &text)
{
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

QString visibleTipText(std::string_view bytes, const QFont &font, QSize area)
{
    const QFontMetrics metrics(font);
    std::size_t take = 4096;
    while (take < bytes.size()) {
        const QString prefix = displayText(decode(bytes.substr(0, take)));
        // Two lines past the bottom: the last may be cut mid-word, the one
        // before it is settled, so every visible line is too.
        if (overflowsBy(prefix, metrics, area, 2))
            return prefix;
        take *= 4;
    }
    return displayText(decode(bytes));
}

} // namespace telvora::tips
