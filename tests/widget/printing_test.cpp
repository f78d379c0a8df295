// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "app/screenflow.h"
#include "base/authorcard.h"
#include "calculator/calculatorwindow.h"
#include "calculator/statement.h"
#include "field/amountfield.h"
#include "printing/printer.h"
#include "printing/printjobs.h"
#include "printing/printmessages.h"
#include "programfixture.h"
#include "settings/settingsstore.h"
#include "widgettest.h"

#include <QClipboard>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>

using namespace telvora;
using namespace telvora::base;
using namespace telvora::calculator;
using namespace telvora::field;
using namespace telvora::printing;
using telvora::testing::TipsOff;

namespace {

// "Cetak Data" of these texts, as the program sends it.
PrintOutcome printStatementOf(Printer &printer, FieldTexts texts, const std::function<bool(int pages)> &sendLong,
                              std::function<bool()> stopped = {})
{
    return printing::printStatement(printer, calculator::statementLines(std::move(texts), base::kAuthorCard), sendLong,
                                    std::move(stopped));
}

// Records every document it is given, as one line a job; fails each job
// when told to.
class RecordingPrinter final : public Printer {
public:
    explicit RecordingPrinter(std::shared_ptr<QStringList> log = std::make_shared<QStringList>()) : m_log(log) {}
    std::shared_ptr<QStringList> m_log;
    QStringList &calls = *m_log;
    std::shared_ptr<QStringList> printedText = std::make_shared<QStringList>(); // each line's texts, together
    std::vector<int> itemsPerLine;
    bool fails = false;
    int pages = 0; // the pages it reports a text takes; 0: one for every 5,000 characters

    PrintOutcome print(const PrintDocument &document) override
    {
        if (const auto *text = std::get_if<TextDocument>(&document)) {
            // A page for every 5,000 characters, as a printer might lay them out.
            std::size_t characters = 0;
            for (const PrintLine &line : text->lines)
                for (const PrintItem &item : line)
                    characters += item.text.size();
            const int laidOut = pages > 0 ? pages : 1 + int(characters / 5000);
            if (text->sendPages && !text->sendPages(laidOut)) {
                calls << QStringLiteral("%1 pages declined").arg(laidOut);
                return PrintDeclined{};
            }
            calls
                << QStringLiteral("text %1 %2, %3 lines").arg(text->fontName).arg(text->points).arg(text->lines.size());
            for (const PrintLine &line : text->lines) {
                QString printed;
                for (const PrintItem &item : line)
                    printed += QString::fromStdString(item.text);
                *printedText << printed;
                itemsPerLine.push_back(int(line.size()));
            }
        } else {
            const QImage &image = std::get<ImageDocument>(document).image;
            calls << QStringLiteral("window %1x%2").arg(image.width()).arg(image.height());
        }
        if (fails)
            return PrintFailure{PrintFailure::Kind::Refused, QStringLiteral("HP LaserJet"),
                                QStringLiteral("kertas habis")};
        return PrintSent{};
    }
};

// The two print jobs as data rows: the statement, the window's image.
void bothJobs()
{
    // The column name must match the name given to QFETCH in each test that uses these rows.
    QTest::addColumn<bool>("statement");
    QTest::newRow("the statement") << true;
    QTest::newRow("the window's image") << false;
}

PrintOutcome printJob(bool statement, Printer &printer)
{
    if (statement)
        return printStatementOf(printer, {}, {});
    CalculatorWindow window;
    return printing::printWindowImage(printer, window);
}

// What the recording printer notes of the statement: one text job of all its
// lines in its face and size.
QString statementJob()
{
    return QStringLiteral("text arial 10, %1 lines").arg(calculator::statementLines({}, base::kAuthorCard).size());
}

// A statement-like document in the statement's face.
TextDocument lines(std::vector<PrintLine> lines)
{
    // Only the face, the size and the lines are given, so the tests that use this print without a
    // page question.
    return {QStringLiteral("arial"), 10, std::move(lines)};
}

// Gives a tool's standard output, or an empty string if it cannot start, takes over 30 seconds or
// exits with an error. The callers then fail on the text they miss, not on the tool itself.
QString run(const QString &program, const QStringList &args)
{
    QProcess p;
    p.start(program, args);
    // The wait comes first because the exit code means something only once the process has
    // finished.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Where each word stands on the first page, in points, as poppler reads it;
// and the page's width.
struct WordBox {
    QString word;
    QRectF box;
};
// Words come in the order poppler lists them. pageWidth must point to a double; it becomes 0 when
// the output holds no page element, as after a failed run.
QList<WordBox> wordBoxes(const QString &pdf, double *pageWidth)
{
    const QString xml = run(QStringLiteral("pdftotext"), {"-bbox", "-l", "1", pdf, "-"});
    static const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\""));
    *pageWidth = page.match(xml).captured(1).toDouble();
    static const QRegularExpression word(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<WordBox> out;
    for (auto it = word.globalMatch(xml); it.hasNext();) {
        const auto m = it.next();
        // The corners are passed as top left and bottom right. Poppler measures y downwards from
        // the top of the page, so a word lower on the page has the larger top().
        out.append({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                          QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return out;
}

// The ways of leaving the calculator.
enum class Leaving { Click, Enter, TabAndSpace, CloseBox };

// Answers the long-statement question Yes.
void answerYes(QWidget *box)
{
    for (QAbstractButton *b : qobject_cast<QMessageBox *>(box)->buttons())
        if (b->text() == QStringLiteral("&Ya"))
            b->click();
}

// The printer font as the printer measures it on a PDF: its widths, its
// column and the printable width, in the PDF's pixels.
struct PrinterFace {
    explicit PrinterFace(const QString &probePath) : writer(probePath)
    {
        writer.setResolution(printing::kPdfResolution);
        font.setFamily(QStringLiteral("arial"));
        font.setPointSize(10);
        font.setKerning(false);
        const QFontMetricsF metrics(font, &writer);
        column = metrics.averageCharWidth();
        lineWidth = writer.pageLayout().paintRectPixels(printing::kPdfResolution).width();
        family = QFontInfo(font).family();
    }
    // Summed a character at a time, as the layout sums it.
    double width(const QString &text) const
    {
        const QFontMetricsF metrics(font, &writer);
        double sum = 0;
        for (QChar c : text)
            sum += metrics.horizontalAdvance(QString(c));
        return sum;
    }
    double points(double pixels) const { return pixels * 72.0 / printing::kPdfResolution; }
    // Whether this is the face the document was printed in.
    bool isTheFaceIn(const QString &pdf) const
    {
        return run(QStringLiteral("pdffonts"), {pdf}).contains(QString(family).remove(QLatin1Char(' ')));
    }

    mutable QPdfWriter writer;
    QFont font;
    double column = 0;
    double lineWidth = 0;
    QString family;
};

} // namespace

namespace telvora::printing {
// How a print ended, for a failed comparison (found by argument-dependent
// lookup).
char *toString(const PrintOutcome &outcome)
{
    struct Name {
        QString operator()(PrintSent) const { return QStringLiteral("sent"); }
        QString operator()(const PrintSaved &saved) const { return QStringLiteral("saved as %1").arg(saved.path); }
        QString operator()(PrintDeclined) const { return QStringLiteral("declined"); }
        QString operator()(PrintStopped) const { return QStringLiteral("stopped"); }
        QString operator()(const PrintFailure &failure) const
        {
            return QStringLiteral("failed: %1").arg(messages::failureText(failure));
        }
    };
    return QTest::toString(std::visit(Name{}, outcome));
}
} // namespace telvora::printing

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
    void the_statement_is_one_job_of_all_its_lines_in_arial_10()
    {
        RecordingPrinter printer;
        QCOMPARE(printStatementOf(printer, {}, {}), PrintOutcome(PrintSent{}));
        QCOMPARE(printer.calls, QStringList{statementJob()});
        QCOMPARE(printer.itemsPerLine.size(), calculator::statementLines({}, base::kAuthorCard).size());
        QCOMPARE(printer.itemsPerLine.at(0), 0);
        QCOMPARE(printer.itemsPerLine.at(12), 5);
    }

    void a_failed_job_is_told_as_the_printer_tells_it_data() { bothJobs(); }
    void a_failed_job_is_told_as_the_printer_tells_it()
    {
        QFETCH(bool, statement);
        RecordingPrinter printer;
        printer.fails = true;
        const PrintOutcome outcome = printJob(statement, printer);
        QCOMPARE(outcome, PrintOutcome(PrintFailure{PrintFailure::Kind::Refused, QStringLiteral("HP LaserJet"),
                                                    QStringLiteral("kertas habis")}));
        QCOMPARE(printer.calls.size(), 1); // one job, not tried again
    }

    // What the real printer does with a job that fails part-way: the
    // document is cancelled and the message names the printer.
    void a_pdf_that_cannot_be_written_is_cancelled_with_a_message_data() { bothJobs(); }
    void a_pdf_that_cannot_be_written_is_cancelled_with_a_message()
    {
        QFETCH(bool, statement);
        const QString pdf = m_dir.filePath(QStringLiteral("no-such-folder/statement.pdf"));
        const auto printer = makeSystemPrinter(pdf);
        const PrintOutcome outcome = printJob(statement, *printer);
        const auto *failure = std::get_if<PrintFailure>(&outcome);
        QVERIFY(failure);
        const QString told = printing::messages::failureText(*failure);
        QVERIFY2(failure->printer == pdf && told.contains(pdf), qPrintable(told));
        QVERIFY(!QFile::exists(pdf));
    }

    void buttons_print_one_job_each_and_tell_the_user_of_a_failure()
    {
        std::vector<std::shared_ptr<QStringList>> jobs;
        bool fails = false;
        const auto program = testing::makeProgram(
            m_settings,
            [&]() -> std::unique_ptr<Printer> {
                jobs.push_back(std::make_shared<QStringList>());
                auto p = std::make_unique<RecordingPrinter>(jobs.back());
                p->fails = fails;
                return p;
            },
            m_dir.path());
        program->closeSplash();
        auto *calc = program->calculator();
        QVERIFY(calc);
        // Each print that went is told to a screen reader, as nothing on
        // screen shows it.
        QStringList told;
        calc->button(CalculatorWindow::Button::PrintStatement)->click();
        told << calc->announced();
        calc->button(CalculatorWindow::Button::PrintStatement)->click();
        calc->button(CalculatorWindow::Button::PrintWindow)->click();
        told << calc->announced();
        QCOMPARE(told, (QStringList{QStringLiteral("Penyata dihantar ke pencetak."),
                                    QStringLiteral("Gambar tetingkap dihantar ke pencetak.")}));
        QCOMPARE(jobs.size(), 3u);
        QCOMPARE(*jobs[0], QStringList{statementJob()});
        QCOMPARE(*jobs[1], *jobs[0]);
        QCOMPARE(*jobs[2], QStringList{QStringLiteral("window 285x501")});

        testing::ModalGuard watchdog;
        QString message;
        QString heardDuring;
        watchdog.onModal = [&](QWidget *w) {
            message = qobject_cast<QMessageBox *>(w)->text();
            heardDuring = calc->announced();
        };
        fails = true;
        calc->button(CalculatorWindow::Button::PrintStatement)->click();
        QCOMPARE(message,
                 QStringLiteral("Pencetak \"HP LaserJet\" menolak dokumen.\n\nKata sistem pencetak: kertas habis"));
        QCOMPARE(jobs.size(), 4u);
        // The news of the print before is not read as this one's: the
        // notification a screen reader finds during and after the box says
        // what the box says.
        QCOMPARE(heardDuring, message);
        QCOMPARE(calc->announced(), message);

        // A statement of many pages: the user is asked, and the box closed
        // without a Yes sends nothing.
        fails = false;
        calc->field(calculator::Field::Salary)->setText(QString(200'000, QLatin1Char('7')));
        message.clear();
        calc->button(CalculatorWindow::Button::PrintStatement)->click();
        QVERIFY2(message.startsWith(QStringLiteral("Penyata ini mengandungi 41 halaman")), qPrintable(message));
        QCOMPARE(jobs.size(), 5u);
        QCOMPARE(*jobs[4], QStringList{QStringLiteral("41 pages declined")});
        QCOMPARE(calc->announced(), QString()); // nor a statement declined
    }

    // While either print is under way the pointer is busy and a screen
    // reader has been told that it began; then the pointer is the window's
    // again.
    void a_print_under_way_shows_a_busy_pointer_and_is_told_data() { bothJobs(); }
    void a_print_under_way_shows_a_busy_pointer_and_is_told()
    {
        QFETCH(bool, statement);
        struct Watching final : Printer {
            std::function<void()> during;
            PrintOutcome print(const PrintDocument &) override
            {
                during();
                return PrintSent{};
            }
        };
        std::optional<Qt::CursorShape> pointer;
        QString heard;
        CalculatorWindow *calc = nullptr;
        const auto program = testing::makeProgram(
            m_settings,
            [&]() -> std::unique_ptr<Printer> {
                auto p = std::make_unique<Watching>();
                p->during = [&] {
                    if (const QCursor *c = QGuiApplication::overrideCursor())
                        pointer = c->shape();
                    heard = calc->announced();
                };
                return p;
            },
            m_dir.path());
        program->closeSplash();
        calc = program->calculator();
        calc->button(statement ? CalculatorWindow::Button::PrintStatement : CalculatorWindow::Button::PrintWindow)
            ->click();
        QCOMPARE(pointer, std::optional<Qt::CursorShape>(Qt::BusyCursor));
        QCOMPARE(heard, QStringLiteral("Mencetak…"));
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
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
                // Every printer the program makes writes into the one shared list. Replacing the
                // pointer works here because print() goes through printedText itself, with no
                // reference bound to the old list.
                p->printedText = printed;
                return p;
            },
            m_dir.path());
        program->closeSplash();
        auto *calc = program->calculator();
        QVERIFY(calc);
        AmountField *salary = calc->field(calculator::Field::Salary);
        salary->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("1\u200B000"));
        // Pasted with the keyboard rather than set with setText, so the text takes the way a
        // user's paste takes. The field needs the focus first.
        QTest::keyClick(salary, Qt::Key_V, Qt::ControlModifier);
        // The total is computed before printing, so that the statement has a sum to set beside the
        // amount.
        calc->button(CalculatorWindow::Button::Compute)->click();
        calc->button(CalculatorWindow::Button::PrintStatement)->click();
        // contains() on a string list compares whole entries, so the leading spaces and the two
        // spaces after JUMLAH must match exactly.
        QVERIFY2(printed->contains(QStringLiteral("  Gaji = $1,000.00")), qPrintable(printed->join('\n')));
        QVERIFY(printed->contains(QStringLiteral("  JUMLAH  = $1,000.00")));
    }

    void the_pdf_holds_the_statement_in_arial_10_with_aligned_amounts()
    {
        REQUIRE_POPPLER();
        const QString pdf = qEnvironmentVariable("TELVORA_KEEP_PDF", m_dir.filePath(QStringLiteral("statement.pdf")));
        const auto printer = makeSystemPrinter(pdf);
        using enum calculator::Field;
        calculator::FieldTexts t; // every field holds an amount
        t.fill("$0.00");
        const std::initializer_list<std::pair<calculator::Field, const char *>> amounts = {
            {Salary, "$4.00"},        {Allowances, "$3.00"}, {Bonus, "$2.00"}, {Oneself, "$2.00"},
            {Spouse, "$1.00"},        {Children, "$2.00"},   {Epf, "$7.00"},   {TotalIncome, "$9.00"},
            {TotalSpending, "$5.00"}, {NetIncome, "$4.00"},  {Zakat, "$0.10"}};
        for (const auto &[f, text] : amounts)
            calculator::field(t, f) = text;
        QCOMPARE(printStatementOf(*printer, t, {}), PrintOutcome(PrintSaved{pdf}));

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
        QVERIFY2(columns.size() == calculator::kFieldCount, qPrintable(text.join(QLatin1Char(10))));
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
        calculator::FieldTexts t;
        t[0] = std::string(300, '7') + "END";
        QCOMPARE(printStatementOf(*printer, t, {}), PrintOutcome(PrintSaved{pdf}));
        const QString text = run(QStringLiteral("pdftotext"), {pdf, "-"});
        QVERIFY(text.contains(QStringLiteral("END")));
        QCOMPARE(text.count(QLatin1Char('7')), 300);
    }

    // A field of some hundred thousand characters makes a statement of many
    // pages: the user is asked first, nothing goes on a No, every page on a
    // Yes, and the windows go on answering while it is laid out.
    void a_statement_of_many_pages_goes_only_when_the_user_says_yes_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void a_statement_of_many_pages_goes_only_when_the_user_says_yes()
    {
        QFETCH(bool, yes);
        const QString pdf = m_dir.filePath(QStringLiteral("many-%1.pdf").arg(yes));
        calculator::FieldTexts t;
        t[0] = std::string(400'000, '7');
        int asked = 0;
        int pages = 0;
        bool printing = true;
        bool answeredMeanwhile = false;
        QTimer::singleShot(0, [&] { answeredMeanwhile = printing; });
        const PrintOutcome outcome = printStatementOf(*makeSystemPrinter(pdf), t, [&](int n) {
            ++asked;
            pages = n;
            return yes;
        });
        printing = false;
        QCOMPARE(outcome, yes ? PrintOutcome(PrintSaved{pdf}) : PrintOutcome(PrintDeclined{}));
        QCOMPARE(asked, 1);
        QVERIFY2(pages > printing::kPagesSentWithoutAsking, qPrintable(QString::number(pages)));
        QVERIFY(answeredMeanwhile);
        QCOMPARE(QFile::exists(pdf), yes);
        if (yes) {
            QFile file(pdf);
            QVERIFY(file.open(QIODevice::ReadOnly));
            static const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
            QCOMPARE(QString::fromLatin1(file.readAll()).count(page), pages);
        }

        // The usual statement is never asked about.
        const QString usual = m_dir.filePath(QStringLiteral("usual-%1.pdf").arg(yes));
        QCOMPARE(printStatementOf(*makeSystemPrinter(usual), {}, [&](int) { return ++asked, false; }),
                 PrintOutcome(PrintSaved{usual}));
        QCOMPARE(asked, 1);
        QVERIFY(QFile::exists(usual));
    }

    // "Keluar" or the close box while a long statement is laid out: the
    // layout stops at its next turn, nothing is printed, and the window goes
    // as it goes when nothing prints. Meanwhile the rest of the window takes
    // no input.
    void leaving_during_a_long_layout_stops_it_and_leaves_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Keluar clicked") << int(Leaving::Click);
        QTest::newRow("Enter on a focused Keluar") << int(Leaving::Enter);
        QTest::newRow("Shift+Tab to Keluar, then Space") << int(Leaving::TabAndSpace);
        QTest::newRow("the close box") << int(Leaving::CloseBox);
    }
    void leaving_during_a_long_layout_stops_it_and_leaves()
    {
        QFETCH(int, how);
        const bool byLeave = how != int(Leaving::CloseBox);
        const QString pdf = m_dir.filePath(QStringLiteral("left.pdf"));
        int printers = 0;
        const auto program = testing::makeProgram(
            m_settings, [&] { return ++printers, makeSystemPrinter(pdf); }, m_dir.path());
        program->closeSplash();
        QPointer<CalculatorWindow> calc = program->calculator();
        QVERIFY(calc);
        const QString salary(2'000'000, QLatin1Char('7'));
        calc->field(calculator::Field::Salary)->setText(salary);

        testing::ModalGuard watchdog;
        bool answered = false;
        watchdog.onModal = [&](QWidget *w) {
            answerYes(w);
            answered = true;
        };
        // Once the pages are being drawn (the question answered: the next
        // turn of the event loop is the drawing's), a click on "Padam", then
        // the leaving; the turns of the event loop after it are counted.
        bool cleared = false;
        int turnsAfter = -1;
        QTimer watch;
        watch.setInterval(1);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (turnsAfter >= 0) {
                ++turnsAfter;
                return;
            }
            if (!answered || QApplication::activeModalWidget())
                return;
            // The keys go to the window in front, as the window manager
            // puts it back once the question is gone.
            if (!calc->isActiveWindow()) {
                calc->activateWindow();
                return;
            }
            // Clicks come through the window, as the window system's do.
            const auto click = [&](QWidget *w) {
                QTest::mouseClick(calc->windowHandle(), Qt::LeftButton, {}, w->mapTo(calc, w->rect().center()));
            };
            click(calc->button(CalculatorWindow::Button::Clear));
            cleared = calc->field(calculator::Field::Salary)->text() != salary;
            turnsAfter = 0;
            QPushButton *leave = calc->button(CalculatorWindow::Button::Leave);
            switch (Leaving(how)) {
            case Leaving::Click:
                click(leave);
                break;
            case Leaving::Enter:
                QTest::keyClick(leave, Qt::Key_Return);
                break;
            case Leaving::TabAndSpace:
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
                if (QApplication::focusWidget() == leave)
                    QTest::keyClick(leave, Qt::Key_Space);
                break;
            case Leaving::CloseBox:
                calc->close();
                break;
            }
        });
        watch.start();
        calc->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(calc));
        if (Leaving(how) == Leaving::Enter)
            calc->button(CalculatorWindow::Button::Leave)->setFocus();
        else
            calc->button(CalculatorWindow::Button::PrintStatement)->setFocus();
        QVERIFY(QApplication::focusWidget());
        calc->button(CalculatorWindow::Button::PrintStatement)->click();
        watch.stop();
        QCOMPARE(printers, 1);
        QVERIFY2(turnsAfter >= 0, "the layout was over before it could be left");
        QVERIFY(!cleared);
        QVERIFY2(turnsAfter <= 1, qPrintable(QString::number(turnsAfter)));
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(!program->calculator());
        QCOMPARE(program->thankYou() != nullptr, byLeave);
        QTRY_VERIFY(!calc); // deleted once the handler has returned
    }

    // The question before a long statement does not hold the window:
    // "Keluar" or the close box while it is asked closes it unanswered, sends
    // nothing, and the window goes as it goes without a print.
    void leaving_while_the_long_statement_question_is_asked_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("Keluar clicked") << int(Leaving::Click);
        QTest::newRow("the close box") << int(Leaving::CloseBox);
    }
    void leaving_while_the_long_statement_question_is_asked()
    {
        QFETCH(int, how);
        const bool byLeave = how != int(Leaving::CloseBox);
        std::vector<std::shared_ptr<QStringList>> jobs;
        const auto program = testing::makeProgram(
            m_settings,
            [&]() -> std::unique_ptr<Printer> {
                jobs.push_back(std::make_shared<QStringList>());
                return std::make_unique<RecordingPrinter>(jobs.back());
            },
            m_dir.path());
        program->closeSplash();
        QPointer<CalculatorWindow> calc = program->calculator();
        calc->field(calculator::Field::Salary)->setText(QString(200'000, QLatin1Char('7')));
        bool left = false;
        bool stillAsked = false;
        QTimer watch;
        watch.setInterval(1);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget *question = nullptr;
            for (QWidget *top : QApplication::topLevelWidgets())
                if (qobject_cast<QMessageBox *>(top) && top->isVisible())
                    question = top;
            if (!question)
                return;
            if (left) { // a turn after leaving, and the question still up
                stillAsked = true;
                testing::closeModal(question);
                return;
            }
            left = true;
            if (byLeave) {
                QPushButton *leave = calc->button(CalculatorWindow::Button::Leave);
                QTest::mouseClick(calc->windowHandle(), Qt::LeftButton, {}, leave->mapTo(calc, leave->rect().center()));
            } else {
                calc->close();
            }
        });
        watch.start();
        calc->button(CalculatorWindow::Button::PrintStatement)->click();
        watch.stop();
        QVERIFY(left);
        QVERIFY2(!stillAsked, "the question stayed after the window was left");
        QCOMPARE(jobs.size(), 1u);
        QCOMPARE(*jobs[0], QStringList{QStringLiteral("41 pages declined")}); // nothing sent
        QVERIFY(!program->calculator());
        QCOMPARE(program->thankYou() != nullptr, byLeave);
        QTRY_VERIFY(!calc);
    }

    // Up to 20 pages go without a question; from the 21st the user is asked.
    void only_a_statement_of_more_than_twenty_pages_asks_first_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("asks");
        QTest::newRow("1 page") << 1 << false;
        QTest::newRow("20 pages") << 20 << false;
        QTest::newRow("21 pages") << 21 << true;
        QTest::newRow("400 pages") << 400 << true;
    }
    void only_a_statement_of_more_than_twenty_pages_asks_first()
    {
        QFETCH(int, pages);
        QFETCH(bool, asks);
        RecordingPrinter printer;
        printer.pages = pages;
        QList<int> asked;
        QCOMPARE(printStatementOf(printer, {},
                                  [&](int n) {
                                      asked << n;
                                      return false;
                                  }),
                 asks ? PrintOutcome(PrintDeclined{}) : PrintOutcome(PrintSent{}));
        QCOMPARE(asked, asks ? QList<int>{pages} : QList<int>{});
        QCOMPARE(printer.calls, QStringList{asks ? QStringLiteral("%1 pages declined").arg(pages) : statementJob()});
    }

    // While a long statement is laid out the windows go on painting and
    // answering: the event loop turns again and again, not once.
    void the_event_loop_turns_while_a_long_statement_is_laid_out()
    {
        calculator::FieldTexts t;
        int turns = 0;
        qint64 took = 0;
        // Words, as many as take several times the 40 ms between two turns
        // to lay out, on any machine.
        for (std::size_t words = 400'000; words <= 6'400'000 && took < 150; words *= 2) {
            t[0].clear();
            for (std::size_t i = 0; i < words; ++i)
                t[0] += "7777777 ";
            QTimer tick;
            tick.setInterval(0);
            connect(&tick, &QTimer::timeout, [&] { ++turns; });
            tick.start();
            turns = 0;
            QElapsedTimer clock;
            clock.start();
            bool asked = false;
            const PrintOutcome outcome =
                printStatementOf(*makeSystemPrinter(m_dir.filePath(QStringLiteral("long.pdf"))), t, [&](int) {
                    asked = true;
                    return false;
                });
            took = clock.elapsed();
            QCOMPARE(outcome, PrintOutcome(PrintDeclined{}));
            QVERIFY(asked);
        }
        QVERIFY2(took >= 150, qPrintable(QString::number(took)));
        QVERIFY2(turns >= 2, qPrintable(QStringLiteral("%1 turns in %2 ms").arg(turns).arg(took)));
    }

    // The question is Malay, its default and Esc's answer No.
    void the_long_statement_question_defaults_to_no()
    {
        QWidget parent;
        testing::ModalGuard watchdog;
        QString text;
        QString defaultButton;
        watchdog.onModal = [&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            text = box->text();
            defaultButton = box->defaultButton()->text();
        };
        QVERIFY(!printing::askToPrintPages(&parent, 137));
        QCOMPARE(text, QStringLiteral("Penyata ini mengandungi 137 halaman kerana ada medan yang sangat panjang. "
                                      "Cetak kesemua 137 halaman?"));
        QCOMPARE(defaultButton, QStringLiteral("&Tidak"));
        watchdog.onModal = answerYes;
        QVERIFY(printing::askToPrintPages(&parent, 137));
    }

    void a_column_already_passed_moves_to_the_next_line()
    {
        REQUIRE_POPPLER();
        const QString pdf = m_dir.filePath(QStringLiteral("columns.pdf"));
        const auto printer = makeSystemPrinter(pdf);
        QCOMPARE(printer->print(lines({{PrintItem::moveTo(1), PrintItem::print(std::string(40, 'a')),
                                        PrintItem::moveTo(10), PrintItem::print("NEXT")},
                                       {PrintItem::print("after")}})),
                 PrintOutcome(PrintSaved{pdf}));
        const QStringList lines = run(QStringLiteral("pdftotext"), {"-layout", pdf, "-"}).split('\n');
        QVERIFY2(lines.size() >= 3, qPrintable(lines.join('|')));
        QCOMPARE(lines[0].trimmed(), QString(40, QLatin1Char('a')));
        QCOMPARE(lines[1].trimmed(), QStringLiteral("NEXT"));
        QVERIFY(lines[1].indexOf(QStringLiteral("NEXT")) > 0);
        QCOMPARE(lines[2].trimmed(), QStringLiteral("after"));
        // Nothing is printed over anything else: each word below the last.
        double width = 0;
        const QList<WordBox> boxes = wordBoxes(pdf, &width);
        QCOMPARE(boxes.size(), 3);
        for (qsizetype i = 1; i < boxes.size(); ++i)
            QVERIFY2(boxes[i].box.top() >= boxes[i - 1].box.bottom() - 0.5, qPrintable(boxes[i].word));
    }

    // A column move near or past the right edge, then a word: the word goes
    // on whole at the start of the next line, never partly off the page or
    // split. The column is found from the printer face's own widths, so that
    // the given number of letters would fit after it, and no more.
    void a_word_after_a_column_at_the_edge_starts_the_next_line_data()
    {
        QTest::addColumn<int>("lettersThatFit"); // -1: the column is past the edge
        QTest::newRow("where no letter fits") << 0;
        QTest::newRow("where one letter fits") << 1;
        QTest::newRow("where two letters fit") << 2;
        QTest::newRow("where all but the last fit") << 3;
        QTest::newRow("past the edge") << -1;
    }
    void a_word_after_a_column_at_the_edge_starts_the_next_line()
    {
        REQUIRE_POPPLER();
        QFETCH(int, lettersThatFit);
        const QString word = QStringLiteral("WORD");
        const PrinterFace face(m_dir.filePath(QStringLiteral("probe.pdf")));
        int column = 300;
        if (lettersThatFit >= 0) {
            const double fits = face.width(word.left(lettersThatFit));
            column = int(std::floor((face.lineWidth - fits) / face.column)) + 1;
            const double x = (column - 1) * face.column;
            QVERIFY2(x + face.width(word.left(lettersThatFit + 1)) > face.lineWidth,
                     "the face's column is wider than a letter");
        }
        const QString pdf = m_dir.filePath(QStringLiteral("edge.pdf"));
        const auto printer = makeSystemPrinter(pdf);
        QCOMPARE(printer->print(lines(
                     {{PrintItem::print("first"), PrintItem::moveTo(column), PrintItem::print(word.toStdString())}})),
                 PrintOutcome(PrintSaved{pdf}));
        QVERIFY2(face.isTheFaceIn(pdf), qPrintable(face.family));
        double width = 0;
        const QList<WordBox> boxes = wordBoxes(pdf, &width);
        QCOMPARE(boxes.size(), 2);
        QCOMPARE(boxes[1].word, word);
        QVERIFY2(boxes[1].box.right() <= boxes[0].box.left() + face.points(face.lineWidth) + 0.1,
                 qPrintable(QString::number(boxes[1].box.right())));
        QVERIFY(boxes[1].box.top() >= boxes[0].box.bottom() - 0.5);
        QCOMPARE(boxes[1].box.left(), boxes[0].box.left());
    }

    // A word longer than a line fills each line to the right edge: as many
    // of its letters on a line as fit, wherever it starts.
    void a_word_longer_than_a_line_is_broken_at_the_edge_data()
    {
        QTest::addColumn<int>("column");
        QTest::newRow("from the start of a line") << 1;
        QTest::newRow("from the amounts' column") << 70;
    }
    void a_word_longer_than_a_line_is_broken_at_the_edge()
    {
        REQUIRE_POPPLER();
        QFETCH(int, column);
        const PrinterFace face(m_dir.filePath(QStringLiteral("probe.pdf")));
        const double digit = face.width(QStringLiteral("7"));
        const auto length = qsizetype(std::ceil(2.5 * face.lineWidth / digit));
        const std::string word(std::size_t(length), '7');
        const QString pdf = m_dir.filePath(QStringLiteral("longword.pdf"));
        QCOMPARE(makeSystemPrinter(pdf)->print(
                     lines({{PrintItem::print("x")}, {PrintItem::moveTo(column), PrintItem::print(word)}})),
                 PrintOutcome(PrintSaved{pdf}));
        QVERIFY2(face.isTheFaceIn(pdf), qPrintable(face.family));
        double width = 0;
        const QList<WordBox> boxes = wordBoxes(pdf, &width);
        QVERIFY2(boxes.size() >= 4, qPrintable(QString::number(boxes.size())));
        const double left = boxes[0].box.left();
        const double edge = left + face.points(face.lineWidth);
        QString joined;
        double x = (column - 1) * face.column;
        for (qsizetype i = 1; i < boxes.size(); ++i) {
            joined += boxes[i].word;
            // Each piece on a line of its own, the first at its column.
            QVERIFY(boxes[i].box.top() >= boxes[i - 1].box.bottom() - 0.5);
            QVERIFY2(std::abs(boxes[i].box.left() - (left + face.points(x))) < 0.1, qPrintable(boxes[i].word));
            // As many letters as fit (the digits are all of one width).
            const qsizetype fit = qsizetype(std::floor((face.lineWidth - x) / digit + 1e-9));
            if (i + 1 < boxes.size())
                QCOMPARE(boxes[i].word.size(), fit);
            QVERIFY(boxes[i].box.right() <= edge + 0.1);
            x = 0;
        }
        QCOMPARE(joined, QString::fromStdString(word));
    }

    void a_full_page_goes_on_on_the_next()
    {
        REQUIRE_POPPLER();
        const QString pdf = m_dir.filePath(QStringLiteral("pages.pdf"));
        const auto printer = makeSystemPrinter(pdf);
        std::vector<PrintLine> many;
        for (int i = 1; i <= 150; ++i)
            many.push_back({PrintItem::moveTo(20), PrintItem::print("baris " + std::to_string(i))});
        QCOMPARE(printer->print(lines(many)), PrintOutcome(PrintSaved{pdf}));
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
            std::vector<PrintLine> page;
            for (int i = 1; i <= count; ++i)
                page.push_back({PrintItem::print("baris " + std::to_string(i))});
            QCOMPARE(printer->print(lines(page)), PrintOutcome(PrintSaved{pdf}));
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
        CalculatorWindow window;
        window.show();
        QCOMPARE(printing::printWindowImage(*printer, window), PrintOutcome(PrintSaved{pdf}));
        const QString images = run(QStringLiteral("pdfimages"), {"-list", pdf});
        const QStringList rows = images.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(rows.size(), 3); // two heading lines and one image
        QVERIFY2(rows[2].contains(QStringLiteral(" 285   501 ")) || rows[2].contains(QStringLiteral("285  501")),
                 qPrintable(rows[2]));
        QVERIFY(run(QStringLiteral("pdfinfo"), {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
    }
};

// The class is declared in a .cpp file, so the generated moc code has to be included at the end,
// after the full class definition.
TELVORA_WIDGET_TEST_MAIN(PrintingTest)
#include "printing_test.moc"
