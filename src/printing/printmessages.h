// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// Everything the program tells the user about printing, in one place.

#include <QString>

namespace telvora::printing::messages {

// The title of the box that tells it.
inline QString boxTitle()
{
    return QStringLiteral("Cetak");
}

inline QString noDefaultPrinter()
{
    return QStringLiteral("Tiada pencetak lalai. Pasang atau pilih pencetak lalai, kemudian cuba lagi.");
}
inline QString cannotStart(const QString &printer)
{
    return QStringLiteral("Pencetak \"%1\" tidak dapat memulakan cetakan.").arg(printer);
}
inline QString printingFailed(const QString &printer)
{
    return QStringLiteral("Cetakan di pencetak \"%1\" gagal. Dokumen dibatalkan.").arg(printer);
}
inline QString notSent(const QString &printer)
{
    return QStringLiteral("Dokumen tidak dapat dihantar ke pencetak \"%1\".").arg(printer);
}

// From the print system, with its own word where it gave one.
inline QString noPrintLibrary()
{
    return QStringLiteral("Pustaka cetakan libcups tidak dapat dimuatkan. Pasang pakej libcups2.");
}
inline QString notAnswering()
{
    return QStringLiteral("Sistem pencetak tidak menjawab. Dokumen dibatalkan; sila cuba lagi sebentar lagi.");
}
inline QString needsPassword()
{
    return QStringLiteral("Pencetak lalai meminta kata laluan, dan Telvora tidak mencetak "
                          "dengan kata laluan. Dokumen dibatalkan; pilih pencetak lain.");
}
inline QString connectionLost()
{
    return QStringLiteral("Sambungan ke sistem pencetak terputus. Dokumen dibatalkan; sila cuba lagi.");
}
inline QString cannotNameDefault(const QString &why)
{
    return QStringLiteral("Sistem pencetak tidak dapat menamakan pencetak lalai: %1").arg(why);
}
inline QString cannotDescribeDefault(const QString &why)
{
    return QStringLiteral("Sistem pencetak tidak dapat memberi butiran pencetak lalai: %1").arg(why);
}
inline QString refused(const QString &printer, const QString &why)
{
    return QStringLiteral("Pencetak \"%1\" menolak dokumen: %2").arg(printer, why);
}
inline QString notSentBecause(const QString &printer, const QString &why)
{
    return QStringLiteral("Dokumen tidak dapat dihantar ke pencetak \"%1\": %2").arg(printer, why);
}

} // namespace telvora::printing::messages
