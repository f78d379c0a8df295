// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "amountfield.h"
#include "calculatorwindow.h"
#include "printer.h"
#include "printjobs.h"
#include "program.h"
#include "programfixture.h"
#include "settingsstore.h"
#include "widgettest.h"

#include <QClipboard>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

using namespace telvora;
using telvora::testing::TipsOff;

namespace {

// Records every call; fails the call numbered failAt (1-based), if set.
class RecordingPrinter final : public Printer {
public:
    explicit RecordingPrinter(std::shared_ptr<QStringList> log = std::make_shared<QStringList>()) : m_log(log) {}
    std::shared_ptr<QStringList> m_log;
    QStringList &calls = *m_log;
    std::shared_ptr<QStringList> printedText = std::make_shared<QStringList>(); // each line's texts, together
    int failAt = 0;

    bool step(const QString &call)
    {
        calls << call;
        return calls.size() != failAt;
    }
    bool setFontName(const QString &name) override { return step("font " + name); }
    bool setFontSize(int points) override { return step("size " + QString::number(points)); }
    bool printLine(const PrintLine &line) override
    {
        QString text;
        for (const PrintItem &item : line)
            text += QString::fromStdString(item.text);
        *printedText << text;
        return step("line " + QString::number(line.size()));
    }
    bool endDocument() override { return step("end"); }
    void abortDocument() override { calls << "abort"; }
    bool printWindow(const QImage &image) override
    {
        return step(QStringLiteral("window %1x%2").arg(image.width()).arg(image.height()));
    }
    QString errorText() const override { return QStringLiteral("Pencetak menolak."); }
};

QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

// The PDF tests read the document back with poppler's tools.
#define REQUIRE_POPPLER()                                                                                              \
    do {                                                                                                               \
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())                                     \
            QSKIP("poppler-utils (pdftotext, pdfinfo, pdffonts, pdfimages) is not installed");                         \
    } while (false)

class PrintingTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    TipsOff m_settings;

private slots:
    void statement_sets_font_then_size_then_49_lines_and_one_end()
    {
        RecordingPrinter printer;
        QVERIFY(!printing::printStatement(printer, {}));
        QCOMPARE(printer.calls.size(), 2 + 49 + 1);
        QCOMPARE(printer.calls.first(), QStringLiteral("font arial"));
        QCOMPARE(printer.calls.at(1), QStringLiteral("size 10"));
        QCOMPARE(printer.calls.at(2), QStringLiteral("line 0"));
        QCOMPARE(printer.calls.at(14), QStringLiteral("line 5"));
        QCOMPARE(printer.calls.last(), QStringLiteral("end"));
    }

    void a_failing_step_stops_the_job_and_aborts_it_data()
    {
        QTest::addColumn<int>("failAt");
        QTest::newRow("the font") << 1;
        QTest::newRow("the size") << 2;
        QTest::newRow("the first line") << 3;
        QTest::newRow("a line in the middle") << 30;
        QTest::newRow("the last line") << 51;
        QTest::newRow("the end of the document") << 52;
    }
    void a_failing_step_stops_the_job_and_aborts_it()
    {
        QFETCH(int, failAt);
        RecordingPrinter printer;
        printer.failAt = failAt;
        const auto failure = printing::printStatement(printer, {});
        QCOMPARE(failure, std::optional<QString>(QStringLiteral("Pencetak menolak.")));
        QCOMPARE(printer.calls.size(), failAt + 1);
        QCOMPARE(printer.calls.last(), QStringLiteral("abort"));
    }

    void buttons_print_one_job_each_and_tell_the_user_of_a_failure()
    {
        std::vector<std::shared_ptr<QStringList>> jobs;
        int failAt = 0;
        const auto program = testing::makeProgram(
            m_settings,
            [&]() -> std::unique_ptr<Printer> {
                jobs.push_back(std::make_shared<QStringList>());
                auto p = std::make_unique<RecordingPrinter>(jobs.back());
                p->failAt = failAt;
                return p;
            },
            m_dir.path());
        program->closeSplash();
        auto *calc = program->forms().find<CalculatorWindow>(QString::fromLatin1(CalculatorWindow::Name));
        QVERIFY(calc);
        calc->button(CalculatorWindow::Button::PrintStatement)->click();
        calc->button(CalculatorWindow::Button::PrintStatement)->click();
        calc->button(CalculatorWindow::Button::PrintWindow)->click();
        QCOMPARE(jobs.size(), 3u);
        QCOMPARE(jobs[0]->size(), 52);
        QCOMPARE(jobs[1]->size(), 52);
        QCOMPARE(*jobs[2], QStringList{QStringLiteral("window 285x501")});

        testing::ModalGuard watchdog;
        QString message;
        watchdog.onModal = [&](QWidget *w) { message = qobject_cast<QMessageBox *>(w)->text(); };
        failAt = 1;
        calc->button(CalculatorWindow::Button::PrintStatement)->click();
        QCOMPARE(message, QStringLiteral("Pencetak menolak."));
        QCOMPARE(jobs.back()->last(), QStringLiteral("abort"));
    }

    // A pasted amount prints as the amount it counts, beside the total that
    // counts it.
    void a_pasted_amount_prints_as_it_counts()
    {
        auto printed = std::make_shared<QStringList>();
        const auto program = testing::makeProgram(
            m_settings,
            [&]() -> std::unique_ptr<Printer> {
                auto p = std::make_unique<RecordingPrinter>();
                p->printedText = printed;
                return p;
            },
            m_dir.path());
        program->closeSplash();
        auto *calc = program->forms().find<CalculatorWindow>(QString::fromLatin1(CalculatorWindow::Name));
        QVERIFY(calc);
        AmountField *salary = calc->field(calc::Field::Salary);
        salary->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("1\u200B000"));
        QTest::keyClick(salary, Qt::Key_V, Qt::ControlModifier);
        calc->button(CalculatorWindow::Button::Compute)->click();
        calc->button(CalculatorWindow::Button::PrintStatement)->click();
        QVERIFY2(printed->contains(QStringLiteral("  Gaji = $1,000.00")), qPrintable(printed->join('\n')));
        QVERIFY(printed->contains(QStringLiteral("  JUMLAH  = $1,000.00")));
    }

    void the_pdf_holds_the_statement_in_arial_10_with_aligned_amounts()
    {
        REQUIRE_POPPLER();
        const QString pdf = qEnvironmentVariable("TELVORA_KEEP_PDF", m_dir.filePath(QStringLiteral("statement.pdf")));
        const auto printer = makeSystemPrinter(pdf);
        calc::FieldTexts t = {"$4.00", "$3.00", "$2.00", "$2.00", "$1.00", "$2.00", "$0.00",
                              "$7.00", "$0.00", "$0.00", "$9.00", "$5.00", "$4.00", "$0.10"};
        QVERIFY(!printing::printStatement(*printer, t));

        const QStringList lines = run(QStringLiteral("pdftotext"), {"-layout", pdf, "-"}).split('\n');
        QStringList text;
        for (const QString &l : lines)
            if (!l.trimmed().isEmpty())
                text << l;
        QVERIFY2(text.size() >= 30, qPrintable(text.join('\n')));
        QVERIFY(text[0].contains(QStringLiteral("TELVORA")));
        QVERIFY(text[1].contains(QStringLiteral("A. Pendapatan Dari Semua Sumber (Setahun)")));
        QVERIFY(text.last().contains(QStringLiteral("example.org")));
        // The amounts of every line with " = " start at one position.
        QList<qsizetype> columns;
        static const QRegularExpression separator(QStringLiteral(" = \\S"));
        for (const QString &l : text)
            if (l.contains(separator))
                columns << l.indexOf(separator);
        QVERIFY2(columns.size() == 14, qPrintable(text.join(QLatin1Char(10))));
        for (qsizetype c : columns)
            QCOMPARE(c, columns.first());
        QVERIFY(text.join('\n').indexOf(QStringLiteral("Gaji")) < text.join('\n').indexOf(QStringLiteral("$4.00")));

        const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
        QVERIFY2(fonts.contains(QStringLiteral("LiberationSans")), qPrintable(fonts));
        // A 10 pt face: each word's box is about 10 pt high (ascent + descent).
        const QString boxes = run(QStringLiteral("pdftotext"), {"-bbox", pdf, "-"});
        static const QRegularExpression word(
            QStringLiteral("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">Gaji<"));
        const auto m = word.match(boxes);
        QVERIFY2(m.hasMatch(), qPrintable(boxes.left(2000)));
        const double height = m.captured(2).toDouble() - m.captured(1).toDouble();
        QVERIFY2(height > 9 && height < 12.5, qPrintable(QString::number(height)));
    }

    void a_long_field_text_goes_on_the_next_line_not_off_the_page()
    {
        REQUIRE_POPPLER();
        const QString pdf = m_dir.filePath(QStringLiteral("long.pdf"));
        const auto printer = makeSystemPrinter(pdf);
        calc::FieldTexts t;
        t[0] = std::string(300, '7') + "END";
        QVERIFY(!printing::printStatement(*printer, t));
        const QString text = run(QStringLiteral("pdftotext"), {pdf, "-"});
        QVERIFY(text.contains(QStringLiteral("END")));
        QCOMPARE(text.count(QLatin1Char('7')), 300);
    }

    void a_column_already_passed_moves_to_the_next_line()
    {
        REQUIRE_POPPLER();
        const QString pdf = m_dir.filePath(QStringLiteral("columns.pdf"));
        const auto printer = makeSystemPrinter(pdf);
        QVERIFY(printer->printLine({PrintItem::moveTo(1), PrintItem::print(std::string(40, 'a')), PrintItem::moveTo(10),
                                    PrintItem::print("NEXT")}));
        QVERIFY(printer->printLine({PrintItem::print("after")}));
        QVERIFY(printer->endDocument());
        const QStringList lines = run(QStringLiteral("pdftotext"), {"-layout", pdf, "-"}).split('\n');
        QVERIFY2(lines.size() >= 3, qPrintable(lines.join('|')));
        QCOMPARE(lines[0].trimmed(), QString(40, QLatin1Char('a')));
        QCOMPARE(lines[1].trimmed(), QStringLiteral("NEXT"));
        QVERIFY(lines[1].indexOf(QStringLiteral("NEXT")) > 0);
        QCOMPARE(lines[2].trimmed(), QStringLiteral("after"));
    }

    void a_full_page_goes_on_on_the_next()
    {
        REQUIRE_POPPLER();
        const QString pdf = m_dir.filePath(QStringLiteral("pages.pdf"));
        const auto printer = makeSystemPrinter(pdf);
        for (int i = 1; i <= 150; ++i)
            QVERIFY(printer->printLine({PrintItem::moveTo(20), PrintItem::print("baris " + std::to_string(i))}));
        QVERIFY(printer->endDocument());
        QVERIFY(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression("Pages:\\s+[23]\\n")));
        const QString text = run(QStringLiteral("pdftotext"), {pdf, "-"});
        QCOMPARE(text.count(QStringLiteral("baris ")), 150);
        QVERIFY(text.contains(QStringLiteral("baris 150")));
    }

    void a_page_is_started_only_for_something_printed_on_it()
    {
        REQUIRE_POPPLER();
        // Around one page's worth of lines, so that one count ends exactly
        // at the bottom of the first page.
        for (int count = 60; count <= 80; ++count) {
            const QString pdf = m_dir.filePath(QStringLiteral("fill-%1.pdf").arg(count));
            const auto printer = makeSystemPrinter(pdf);
            for (int i = 1; i <= count; ++i)
                QVERIFY(printer->printLine({PrintItem::print("baris " + std::to_string(i))}));
            QVERIFY(printer->endDocument());
            QStringList pages = run(QStringLiteral("pdftotext"), {pdf, "-"}).split(QLatin1Char('\f'));
            pages.removeLast(); // after the last page's form feed
            for (const QString &page : pages)
                QVERIFY2(!page.trimmed().isEmpty(),
                         qPrintable(QStringLiteral("an empty page after %1 lines").arg(count)));
        }
    }

    void the_window_print_is_one_page_with_one_image()
    {
        REQUIRE_POPPLER();
        const QString pdf = m_dir.filePath(QStringLiteral("window.pdf"));
        const auto printer = makeSystemPrinter(pdf);
        Forms forms;
        CalculatorWindow window(forms);
        window.show();
        QVERIFY(!printing::printWindowImage(*printer, window));
        const QString images = run(QStringLiteral("pdfimages"), {"-list", pdf});
        const QStringList rows = images.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 3); // two heading lines and one image
        QVERIFY2(rows[2].contains(QStringLiteral(" 285   501 ")) || rows[2].contains(QStringLiteral("285  501")),
                 qPrintable(rows[2]));
        QVERIFY(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
    }
};

TELVORA_WIDGET_TEST_MAIN(PrintingTest)
#include "printing_test.moc"
