// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "tips/tiptext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

namespace telvora::tips {
namespace {

// Code page 1252 where it differs from Latin-1: 0x80 to 0x9F. The five
// bytes it leaves undefined keep their C1 code points, as Windows reads them.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Bytes as text in the given encoding, without a byte-order mark at their
// start.
QString decodeTip(std::string_view bytes, TipEncoding encoding)
{
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (bytes.substr(0, bom.size()) == bom)
        bytes.remove_prefix(bom.size());
    if (encoding == TipEncoding::Utf8)
        return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    QChar *out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? kWindows1252High[b - 0x80] : char16_t(b));
    }
    return text;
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

QString visibleTipText(std::string_view bytes, TipEncoding encoding, const QFont &font, QSize area)
{
    // Two lines past the bottom: the last may be cut mid-word, the one
    // before it is settled, so every visible line is too.
    const qreal enough = area.height() + 2 * QFontMetricsF(font).lineSpacing();
    std::size_t take = 4096;
    while (take < bytes.size()) {
        QString prefix = displayText(decodeTip(bytes.substr(0, take), encoding));
        if (layOutTip(prefix, font, area.width(), enough) >= enough)
            return prefix;
        take *= 4;
    }
    return displayText(decodeTip(bytes, encoding));
}

} // namespace telvora::tips
