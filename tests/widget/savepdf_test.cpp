// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "base/authorcard.h"
#include "calculator/calculatorwindow.h"
#include "calculator/statement.h"
#include "printing/printer.h"
#include "printing/printjobs.h"
#include "printing/printmessages.h"
#include "widgettest.h"

#include <QDir>
#include <QFile>

using namespace telvora;
using namespace telvora::printing;

namespace {

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every name in the folder, hidden ones too.
QStringList namesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

bool isWholePdf(const QByteArray &bytes)
{
    return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
}

// A statement of some hundred pages, so that drawing it takes turns of the
// event loop.
calculator::FieldTexts longStatement()
{
    calculator::FieldTexts texts;
    texts[0] = std::string(2'000'000, '7');
    return texts;
}

} // namespace

class SavePdfTest : public QObject {
    Q_OBJECT

private slots:
    void a_saved_statement_replaces_the_file_of_that_name_whole()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("Penyata Zakat.pdf"));
        write(pdf, "the old statement");
        const auto printer = makeSystemPrinter(pdf);
        QCOMPARE(printStatement(*printer, calculator::statementLines({}, base::kAuthorCard), {}),
                 PrintOutcome(PrintSent{}));
        QVERIFY(isWholePdf(contents(pdf)));
        QCOMPARE(namesIn(dir.path()), QStringList{QStringLiteral("Penyata Zakat.pdf")});
    }

    // A save that does not finish (stopped by the user as the pages are
    // drawn, or a long statement the user declines) leaves the folder as it
    // was: the file of that name, if there was one, as it was, and nothing
    // beside it.
    void a_save_that_does_not_finish_leaves_the_folder_as_it_was_data()
    {
        QTest::addColumn<bool>("declined");
        QTest::addColumn<bool>("existing");
        QTest::newRow("stopped while drawn, no file before") << false << false;
        QTest::newRow("stopped while drawn, over a file") << false << true;
        QTest::newRow("declined, no file before") << true << false;
        QTest::newRow("declined, over a file") << true << true;
    }
    void a_save_that_does_not_finish_leaves_the_folder_as_it_was()
    {
        QFETCH(bool, declined);
        QFETCH(bool, existing);
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("Penyata Zakat.pdf"));
        if (existing)
            write(pdf, "the old statement");
        const QStringList before = namesIn(dir.path());
        int asked = 0;
        int stopsAsked = 0;
        bool drawing = false;
        const auto printer = makeSystemPrinter(pdf);
        const PrintOutcome outcome = printStatement(
            *printer, calculator::statementLines(longStatement(), base::kAuthorCard),
            [&](int) {
                ++asked;
                drawing = true;
                return !declined;
            },
            // Stopped at its first turn once the pages are drawn.
            [&] { return drawing && ++stopsAsked > 0; });
        QCOMPARE(outcome, declined ? PrintOutcome(PrintDeclined{}) : PrintOutcome(PrintStopped{}));
        QCOMPARE(asked, 1);
        QCOMPARE(stopsAsked, declined ? 0 : 1);
        QCOMPARE(namesIn(dir.path()), before);
        QCOMPARE(contents(pdf), existing ? QByteArray("the old statement") : QByteArray());
    }

    // A name in a folder that cannot be: the system's reason is told with
    // the name, and nothing is written.
    void a_file_that_cannot_be_made_is_told_with_the_systems_reason_data()
    {
        QTest::addColumn<bool>("statement");
        QTest::newRow("the statement") << true;
        QTest::newRow("the window's image") << false;
    }
    void a_file_that_cannot_be_made_is_told_with_the_systems_reason()
    {
        QFETCH(bool, statement);
        QTemporaryDir dir;
        const QString notAFolder = dir.filePath(QStringLiteral("Dokumen"));
        write(notAFolder, "a file, not a folder");
        const QString pdf = notAFolder + QStringLiteral("/Penyata Zakat.pdf");
        const auto printer = makeSystemPrinter(pdf);
        calculator::CalculatorWindow window;
        const PrintOutcome outcome =
            statement ? printStatement(*printer, calculator::statementLines({}, base::kAuthorCard), {})
                      : printWindowImage(*printer, window);
        const auto *failure = std::get_if<PrintFailure>(&outcome);
        QVERIFY(failure);
        QCOMPARE(failure->kind, PrintFailure::Kind::FileNotSaved);
        QCOMPARE(failure->printer, pdf);
        QVERIFY(!failure->why.isEmpty());
        const QString told = messages::failureText(*failure);
        QVERIFY2(told.contains(pdf) && told.contains(failure->why), qPrintable(told));
        QCOMPARE(namesIn(dir.path()), QStringList{QStringLiteral("Dokumen")});
        QCOMPARE(contents(notAFolder), QByteArray("a file, not a folder"));
    }
};

TELVORA_WIDGET_TEST_MAIN(SavePdfTest)
#include "savepdf_test.moc"
