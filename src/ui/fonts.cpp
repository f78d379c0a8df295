// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "ui/fonts.h"

#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>

namespace telvora::ui::fonts {
namespace {

const QString kSansSerif = QStringLiteral("MS Sans Serif");
const QString kTahoma = QStringLiteral("Tahoma");

#if !defined(Q_OS_WIN)
const QString kWineFonts = QStringLiteral("/usr/share/wine/fonts/");
const QString kBitmapFile = QStringLiteral("ms_sans_serif.ttf");

// Wine's MS Sans Serif is a bitmap face: regular only, in the pixel sizes of
// 8.25 pt and its larger steps at 96 dpi. Whether it is there is known
// before it is registered: the first windows' fonts are made before that,
// and resolved to a face only when they are first drawn or measured.
bool hasBitmapSansSerif()
{
    static const bool installed = QFile::exists(kWineFonts + kBitmapFile);
    return installed;
}

// Whether every screen draws one device pixel per pixel at 96 dpi, where
// the bitmap face's 8.25 pt strike is the size the boxes were made for.
bool drawsAt96Dpi()
{
    const auto screens = QGuiApplication::screens();
    for (const QScreen *screen : screens)
        if (screen->devicePixelRatio() != 1.0 || qRound(screen->logicalDotsPerInch()) != 96)
            return false;
    return !screens.isEmpty();
}
#endif

// The face that stands for MS Sans Serif at this size and weight. The boxes
// were sized for it: at 96 dpi, regular, 8.25 pt, Wine's bitmap face has its
// metrics; anywhere else (another scale, bold, another size) a bitmap face
// would be drawn at the wrong size or weight, so an outline face of nearly
// the same widths stands in: Microsoft Sans Serif, which Windows draws for
// it, or Tahoma (Wine's own on Linux and under Wine).
// Tahoma runs a little wider than the bitmap face (Microsoft Sans Serif has
// its widths); with its letters set at 95 % of their advance the longest
// captions fit their boxes again (measured: "Caruman kepada institusi /
// koperasi" takes 173 px of its 169 in Tahoma at 8.25 pt on Linux, 164 so;
// under Wine at 97 % it still wrapped). A smaller size would not do: 8 pt
// rounds to the same pixels.
constexpr qreal kTahomaSpacing = 95;

QString sansSerifFace(qreal points, bool bold)
{
#if defined(Q_OS_WIN)
    Q_UNUSED(points);
    Q_UNUSED(bold);
    static const bool microsoft = QFontDatabase::hasFamily(QStringLiteral("Microsoft Sans Serif"));
    return microsoft ? QStringLiteral("Microsoft Sans Serif") : kTahoma;
#else
    if (hasBitmapSansSerif() && !bold && qFuzzyCompare(points, 8.25) && drawsAt96Dpi())
        return kSansSerif;
    // The outline stand-in is registered the first time it is asked for,
    // so that a start where every caption can be drawn in the bitmap face
    // does not pay for it. Bold is made from the regular face: Wine's own
    // bold Tahoma draws no heavier than it.
    static const bool registered [[maybe_unused]] =
        QFontDatabase::addApplicationFont(kWineFonts + QStringLiteral("tahoma.ttf")) >= 0;
    return kTahoma;
#endif
}

} // namespace

void registerSubstitutes()
{
#if !defined(Q_OS_WIN)
    // Wine's metric-compatible MS Sans Serif (Debian's fonts-wine) keeps the
    // captions in the boxes they were sized for; fontconfig does not list
    // it, so it is added from where the package puts it.
    if (hasBitmapSansSerif())
        QFontDatabase::addApplicationFont(kWineFonts + kBitmapFile);
#endif
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")});
    QFont::insertSubstitutions(QStringLiteral("Arial Narrow"),
                               {QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow")});
    QFont::insertSubstitutions(kSansSerif, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(kTahoma, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Lucida Handwriting"),
                               {QStringLiteral("Z003"), QStringLiteral("URW Chancery L")});
}

QFont face(const QString &family, qreal points, bool bold, bool italic)
{
    const QString resolved = family == kSansSerif ? sansSerifFace(points, bold) : family;
    QFont font(resolved);
    font.setPointSizeF(points);
    if (resolved == kTahoma)
        font.setLetterSpacing(QFont::PercentageSpacing, kTahomaSpacing);
#if defined(Q_OS_WIN)
    // Through DirectWrite, as Qt draws on a scaled screen: Wine's GDI path
    // loses letters ("steri" for "Isteri") and spaces, and puts gaps after
    // others.
    font.setHintingPreference(QFont::PreferVerticalHinting);
#endif
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont defaultFont()
{
    return face(kSansSerif, 8.25);
}

} // namespace telvora::ui::fonts
