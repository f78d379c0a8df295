// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QStringList>

namespace telvora::fonts {

void registerSubstitutes()
{
#if !defined(Q_OS_WIN)
    // Wine's metric-compatible MS Sans Serif (Debian's fonts-wine) keeps the
    // captions in the boxes they were sized for; fontconfig does not list
    // it, so it is added from where the package puts it.
    const QString wineSansSerif = QStringLiteral("/usr/share/wine/fonts/ms_sans_serif.ttf");
    if (QFile::exists(wineSansSerif))
        QFontDatabase::addApplicationFont(wineSansSerif);
#endif
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("Arial Narrow"),
                               {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Lucida Handwriting"),
                               {QStringLiteral("Z003"), QStringLiteral("URW Chancery L")});
}

QFont face(const QString &family, qreal points, bool bold, bool italic)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont defaultFont()
{
    return face(QStringLiteral("MS Sans Serif"), 8.25);
}

} // namespace telvora::fonts
