// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "printing/printmessages.h"

namespace telvora::printing::messages {

QString boxTitle()
{
    return QStringLiteral("Cetak");
}

QString longStatementQuestion(int pages)
{
    return QStringLiteral("Penyata ini mengandungi %1 halaman kerana ada medan yang sangat panjang. "
                          "Cetak kesemua %1 halaman?")
        .arg(pages);
}

QString statementSentText()
{
    return QStringLiteral("Penyata dihantar ke pencetak.");
}

QString windowImageSentText()
{
    return QStringLiteral("Gambar tetingkap dihantar ke pencetak.");
}

QString savePdfButton()
{
    return QStringLiteral("&Simpan PDF…");
}

QString savePdfTitle()
{
    return QStringLiteral("Simpan PDF");
}

QString pdfFileType()
{
    return QStringLiteral("Dokumen PDF (*.pdf)");
}

QString statementPdfName()
{
    return QStringLiteral("Penyata Zakat.pdf");
}

QString windowImagePdfName()
{
    return QStringLiteral("Gambar Kalkulator Zakat.pdf");
}

QString replacePdfQuestion(const QString &path)
{
    return QStringLiteral("Fail \"%1\" sudah ada. Gantikan fail itu?").arg(path);
}

QString statementSavedText(const QString &path)
{
    return QStringLiteral("Penyata disimpan: %1").arg(path);
}

QString windowImageSavedText(const QString &path)
{
    return QStringLiteral("Gambar tetingkap disimpan: %1").arg(path);
}

QString failureText(const PrintFailure &failure)
{
    using Kind = PrintFailure::Kind;
    const QString &printer = failure.printer;
    const QString &why = failure.why;
    switch (failure.kind) {
    case Kind::NoDefaultPrinter:
        return QStringLiteral("Tiada pencetak lalai. Pasang atau pilih pencetak lalai, kemudian cuba lagi.");
    case Kind::CannotStart:
        return QStringLiteral("Pencetak \"%1\" tidak dapat memulakan cetakan.").arg(printer);
    case Kind::PrintingFailed:
        return QStringLiteral("Cetakan di pencetak \"%1\" gagal. Dokumen dibatalkan.").arg(printer);
    case Kind::NotSent:
        if (why.isEmpty())
            return QStringLiteral("Dokumen tidak dapat dihantar ke pencetak \"%1\".").arg(printer);
        return QStringLiteral("Dokumen tidak dapat dihantar ke pencetak \"%1\": %2").arg(printer, why);
    // From the print system, with its own word where it gave one.
    case Kind::NoPrintLibrary:
        return QStringLiteral("Pustaka cetakan libcups tidak dapat dimuatkan. Pasang pakej libcups2.");
    case Kind::PrintSystemSilent:
        return QStringLiteral("Sistem pencetak tidak menjawab. Dokumen dibatalkan; sila cuba lagi sebentar lagi.");
    case Kind::NeedsPassword:
        return QStringLiteral("Pencetak lalai meminta kata laluan, dan Telvora tidak mencetak "
                              "dengan kata laluan. Dokumen dibatalkan; pilih pencetak lain.");
    case Kind::ConnectionLost:
        return QStringLiteral("Sambungan ke sistem pencetak terputus. Dokumen dibatalkan; sila cuba lagi.");
    case Kind::DefaultNotNamed:
        return QStringLiteral("Sistem pencetak tidak dapat menamakan pencetak lalai: %1").arg(why);
    case Kind::DefaultNotDescribed:
        return QStringLiteral("Sistem pencetak tidak dapat memberi butiran pencetak lalai: %1").arg(why);
    case Kind::FileNotSaved:
        return QStringLiteral("Fail \"%1\" tidak dapat disimpan: %2").arg(printer, why);
    case Kind::Refused:
        return QStringLiteral("Pencetak \"%1\" menolak dokumen: %2").arg(printer, why);
    }
    // Not reached: every kind is told above.
    return QStringLiteral("Dokumen tidak dapat dihantar ke pencetak \"%1\".").arg(printer);
}

} // namespace telvora::printing::messages
