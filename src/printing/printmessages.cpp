// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "printing/printmessages.h"

#include <QCoreApplication>

namespace telvora::printing::messages {
namespace {

// The context every word of printing's is translated in.
class Words {
    // Gives the class a static tr() without making it a QObject. The name in brackets is the
    // context and the Malay text the key, so changing either leaves an existing translation
    // unfound and the Malay text is shown.
    Q_DECLARE_TR_FUNCTIONS(telvora::printing::messages)
};

// What became of the document, said after what went wrong; nothing when no
// job began (nothing of it reached the printer).
QString jobText(const PrintFailure &failure)
{
    // Without a default case the compiler can warn of a Job that is not handled here; such a one
    // would end as no text, like None.
    switch (failure.job) {
    case PrintFailure::Job::None:
        break;
    case PrintFailure::Job::Cancelled:
        // The space stands outside tr(), so that a translation cannot lose the gap after the
        // sentence before it.
        return QLatin1Char(' ') + Words::tr("Dokumen dibatalkan.");
    case PrintFailure::Job::MayStillPrint:
        return QLatin1Char(' ')
               + Words::tr("Sistem pencetak tidak mengesahkan pembatalan, jadi dokumen mungkin masih dicetak. "
                           "Semak baris gilir cetakan pencetak \"%1\".")
                     .arg(failure.printer);
    }
    return QString();
}

// The print system's own words, after the sentence, as the detail.
QString detail(const PrintFailure &failure)
{
    if (failure.why.isEmpty())
        return QString();
    return QStringLiteral("\n\n") + Words::tr("Kata sistem pencetak: %1").arg(failure.why);
}

} // namespace

QString boxTitle()
{
    return Words::tr("Cetak");
}

QString longStatementQuestion(int pages)
{
    // One arg() fills both places, as it replaces every occurrence of the lowest marker: 25 gives
    // "25 halaman" and "kesemua 25 halaman".
    return Words::tr("Penyata ini mengandungi %1 halaman kerana ada medan yang sangat panjang. "
                     "Cetak kesemua %1 halaman?")
        .arg(pages);
}

QString printingText()
{
    return Words::tr("Mencetak…");
}

QString statementSentText()
{
    return Words::tr("Penyata dihantar ke pencetak.");
}

QString yesButton()
{
    // The & makes the letter after it the button's shortcut, Alt+Y here and Alt+T for No, so a
    // translation needs two different letters.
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
    // The pattern in brackets is the dialog's filter: a translation may change the words but has
    // to keep (*.pdf).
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
    QString said;
    switch (failure.kind) {
    case Kind::NoDefaultPrinter:
        said = Words::tr("Tiada pencetak lalai. Pasang atau pilih pencetak lalai, kemudian cuba lagi.");
        break;
    case Kind::CannotStart:
        said = Words::tr("Pencetak \"%1\" tidak dapat memulakan cetakan.").arg(printer);
        break;
    case Kind::PrintingFailed:
        said = Words::tr("Cetakan di pencetak \"%1\" gagal.").arg(printer);
        break;
    case Kind::NotSent:
        said = Words::tr("Dokumen tidak dapat dihantar ke pencetak \"%1\".").arg(printer);
        break;
    case Kind::NoPrintLibrary:
        said = Words::tr("Pustaka cetakan libcups tidak dapat dimuatkan. Pasang pakej libcups2.");
        break;
    case Kind::PrintSystemSilent:
        said = Words::tr("Sistem pencetak tidak menjawab. Sila cuba lagi sebentar lagi.");
        break;
    case Kind::NeedsPassword:
        said = Words::tr("Pencetak lalai meminta kata laluan, dan Telvora tidak mencetak dengan kata laluan. "
                         "Pilih pencetak lain.");
        break;
    case Kind::ConnectionLost:
        said = Words::tr("Sambungan ke sistem pencetak terputus. Sila cuba lagi.");
        break;
    case Kind::DefaultNotNamed:
        said = Words::tr("Sistem pencetak tidak dapat menamakan pencetak lalai.");
        break;
    case Kind::DefaultNotDescribed:
        said = Words::tr("Sistem pencetak tidak dapat memberi butiran pencetak lalai.");
        break;
    case Kind::FileNotSaved:
        // Here failure.printer holds the file's path, as SystemPrinter::fileFailure fills it. The
        // reason is already in the sentence, so returning at once keeps detail() from repeating
        // it. Both texts go in with one arg() call: with two, a file named "a%2.pdf" would have
        // its own %2 replaced by the reason.
        return Words::tr("Fail \"%1\" tidak dapat disimpan: %2").arg(printer, failure.why);
    case Kind::Refused:
        said = Words::tr("Pencetak \"%1\" menolak dokumen.").arg(printer);
        break;
    case Kind::NoRoom:
        said = Words::tr("Sistem pencetak tiada ruang untuk dokumen ini: ruang simpanan cetakannya sudah penuh, "
                         "atau dokumen ini lebih besar daripada yang diterimanya.");
        break;
    }
    // Each part brings its own separator or is empty: a cancelled job with the reason "sibuk" adds
    // " Dokumen dibatalkan.", an empty line and "Kata sistem pencetak: sibuk"; no job and no
    // reason leave the sentence alone.
    return said + jobText(failure) + detail(failure);
}

} // namespace telvora::printing::messages
