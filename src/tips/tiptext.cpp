// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "tiptext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace telvora::tips {
namespace {

QString decode(std::string_view bytes)
{
    return QString::fromLocal8Bit(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

} // namespace

qreal layOutTip(const QString &text, const QFont &font, qreal width, qreal maxHeight, QPainter *painter)
{
    QString lines = text;
    lines.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(lines, font);
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    // Line spacing as QPainter::drawText spaces wrapped lines.
    const qreal leading = QFontMetricsF(font).leading();
    qreal height = 0;
    layout.beginLayout();
    while (height <= maxHeight) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(width);
        height += leading;
        line.setPosition(QPointF(0, height));
        height += line.height();
    }
    layout.endLayout();
    if (painter)
        layout.draw(painter, QPointF(0, 0));
    return height;
}

QString displayText(const QString &text)
{
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return out;
}

QString visibleTipText(std::string_view bytes, const QFont &font, QSize area)
{
    // Two lines past the bottom: the last may be cut mid-word, the one
    // before it is settled, so every visible line is too.
    const qreal enough = area.height() + 2 * QFontMetricsF(font).lineSpacing();
    std::size_t take = 4096;
    while (take < bytes.size()) {
        const QString prefix = displayText(decode(bytes.substr(0, take)));
        if (layOutTip(prefix, font, area.width(), enough) >= enough)
            return prefix;
        take *= 4;
    }
    return displayText(decode(bytes));
}

} // namespace telvora::tips
