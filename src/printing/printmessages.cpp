// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "printing/printmessages.h"

#include <QCoreApplication>

namespace telvora::printing::messages {
namespace {

// The context every word of printing's is translated in.
class Words {
    Q_DECLARE_TR_FUNCTIONS(telvora::printing::messages)
};

} // namespace

QString boxTitle()
{
    return Words::tr("Cetak");
}

QString longStatementQuestion(int pages)
{
    return Words::tr("Penyata ini mengandungi %1 halaman kerana ada medan yang sangat panjang. "
                     "Cetak kesemua %1 halaman?")
        .arg(pages);
}

QString statementSentText()
{
    return Words::tr("Penyata dihantar ke pencetak.");
}

QString yesButton()
{
    return Words::tr("&Ya");
}

QString noButton()
{
    return Words::tr("&Tidak");
}

QString windowImageSentText()
{
    return Words::tr("Gambar tetingkap dihantar ke pencetak.");
}

QString savePdfButton()
{
    return Words::tr("&Simpan PDF…");
}

QString savePdfTitle()
{
    return Words::tr("Simpan PDF");
}

QString pdfFileType()
{
    return Words::tr("Dokumen PDF (*.pdf)");
}

QString statementPdfName()
{
    return Words::tr("Penyata Zakat.pdf");
}

QString windowImagePdfName()
{
    return Words::tr("Gambar Kalkulator Zakat.pdf");
}

QString replacePdfQuestion(const QString &path)
{
    return Words::tr("Fail \"%1\" sudah ada. Gantikan fail itu?").arg(path);
}

QString statementSavedText(const QString &path)
{
    return Words::tr("Penyata disimpan: %1").arg(path);
}

QString windowImageSavedText(const QString &path)
{
    return Words::tr("Gambar tetingkap disimpan: %1").arg(path);
}

QString failureText(const PrintFailure &failure)
{
    using Kind = PrintFailure::Kind;
    const QString &printer = failure.printer;
    const QString &why = failure.why;
    switch (failure.kind) {
    case Kind::NoDefaultPrinter:
        return Words::tr("Tiada pencetak lalai. Pasang atau pilih pencetak lalai, kemudian cuba lagi.");
    case Kind::CannotStart:
        return Words::tr("Pencetak \"%1\" tidak dapat memulakan cetakan.").arg(printer);
    case Kind::PrintingFailed:
        return Words::tr("Cetakan di pencetak \"%1\" gagal. Dokumen dibatalkan.").arg(printer);
    case Kind::NotSent:
        if (why.isEmpty())
            return Words::tr("Dokumen tidak dapat dihantar ke pencetak \"%1\".").arg(printer);
        return Words::tr("Dokumen tidak dapat dihantar ke pencetak \"%1\": %2").arg(printer, why);
    // From the print system, with its own word where it gave one.
    case Kind::NoPrintLibrary:
        return Words::tr("Pustaka cetakan libcups tidak dapat dimuatkan. Pasang pakej libcups2.");
    case Kind::PrintSystemSilent:
        return Words::tr("Sistem pencetak tidak menjawab. Dokumen dibatalkan; sila cuba lagi sebentar lagi.");
    case Kind::NeedsPassword:
        return Words::tr("Pencetak lalai meminta kata laluan, dan Telvora tidak mencetak "
                         "dengan kata laluan. Dokumen dibatalkan; pilih pencetak lain.");
    case Kind::ConnectionLost:
        return Words::tr("Sambungan ke sistem pencetak terputus. Dokumen dibatalkan; sila cuba lagi.");
    case Kind::DefaultNotNamed:
        return Words::tr("Sistem pencetak tidak dapat menamakan pencetak lalai: %1").arg(why);
    case Kind::DefaultNotDescribed:
        return Words::tr("Sistem pencetak tidak dapat memberi butiran pencetak lalai: %1").arg(why);
    case Kind::FileNotSaved:
        return Words::tr("Fail \"%1\" tidak dapat disimpan: %2").arg(printer, why);
    case Kind::Refused:
        return Words::tr("Pencetak \"%1\" menolak dokumen: %2").arg(printer, why);
    }
    // Not reached: every kind is told above.
    return Words::tr("Dokumen tidak dapat dihantar ke pencetak \"%1\".").arg(printer);
}

} // namespace telvora::printing::messages
