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
#include "widgettest.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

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

// A printer that takes nothing: each job fails as the print system says,
// after the long-statement question where a statement is long and there is
// a printer to ask for.
class FailingPrinter final : public Printer {
public:
    explicit FailingPrinter(PrintFailure failure) : m_failure(std::move(failure)) {}
    PrintOutcome print(const PrintDocument &document) override
    {
        if (const auto *text = std::get_if<TextDocument>(&document)) {
            std::size_t characters = 0;
            for (const PrintLine &line : text->lines)
                for (const PrintItem &item : line)
                    characters += item.text.size();
            if (m_failure.kind != PrintFailure::Kind::NoDefaultPrinter && characters > 100'000 && text->sendPages
                && !text->sendPages(99))
                return PrintDeclined{};
        }
        return m_failure;
    }

private:
    PrintFailure m_failure;
};

// Plays the user's part in each modal window as it comes up: each step
// waits for the window of its object name to be the modal one (a window
// that comes back after another counts again), and acts on it from the
// event loop, as a click would. A window that stays up a second without a
// step of its name due is closed and noted: a window that is modal only
// for an instant (the save dialog, between its question and its end) is
// no one's turn.
class ModalScript final : public QObject {
public:
    struct Step {
        QString window; // its object name
        std::function<void(QWidget *)> act;
    };
    explicit ModalScript(std::vector<Step> steps) : m_steps(std::move(steps))
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start();
    }
    QStringList seen;       // the windows acted on, by name, in order
    QStringList unexpected; // windows no step was due for

private:
    void poll()
    {
        QWidget *modal = testing::boxUp();
        if (modal != m_last) {
            m_last = modal;
            m_since.start();
            m_done = false;
        }
        if (!modal || m_done)
            return;
        if (m_next < m_steps.size() && modal->objectName() == m_steps[m_next].window) {
            m_done = true;
            seen << modal->objectName();
            QTimer::singleShot(0, modal, [act = m_steps[m_next++].act, modal] { act(modal); });
        } else if (m_since.hasExpired(1000)) {
            m_done = true;
            unexpected << modal->objectName();
            testing::closeModal(modal);
        }
    }
    std::vector<Step> m_steps;
    std::size_t m_next = 0;
    QPointer<QWidget> m_last;
    QElapsedTimer m_since;
    bool m_done = false; // the window now modal has had its step
    QTimer m_timer;
};

// The failure box: "Simpan PDF…", by its Alt letter.
void choosePdf(QWidget *box)
{
    QCOMPARE(box->objectName(), QStringLiteral("printFailure"));
    auto *button = box->findChild<QPushButton *>(QStringLiteral("savePdf"));
    QVERIFY(button);
    QCOMPARE(button->text(), messages::savePdfButton());
    QTest::keyClick(box, Qt::Key_S, Qt::AltModifier);
}

QString typedName(QWidget *dialog)
{
    const auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    return name ? name->text() : QString();
}

// The save dialog: the name typed over the one it starts with, then Save.
std::function<void(QWidget *)> saveAs(const QString &path, QString *started = nullptr)
{
    return [path, started](QWidget *w) {
        auto *dialog = qobject_cast<QFileDialog *>(w);
        QVERIFY(dialog);
        if (started)
            *started = dialog->directory().filePath(typedName(dialog));
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->selectAll();
        QTest::keyClicks(name, path);
        QTest::keyClick(name, Qt::Key_Return);
    };
}

void answer(QWidget *w, QMessageBox::StandardButton which)
{
    auto *box = qobject_cast<QMessageBox *>(w);
    QVERIFY(box && box->button(which));
    box->button(which)->click();
}

// What the last box said.
std::function<void(QWidget *)> readBox(QString *text)
{
    return [text](QWidget *w) {
        *text = qobject_cast<QMessageBox *>(w)->text();
        testing::closeModal(w);
    };
}

} // namespace

class SavePdfTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_home;
    QString m_documents;
    testing::TipsOff m_settings;
    const PrintFailure m_refused{PrintFailure::Kind::Refused, QStringLiteral("HP LaserJet"),
                                 QStringLiteral("kertas habis")};

    // The program, its printer failing so, and the files it was asked to
    // keep the documents in.
    std::unique_ptr<app::ScreenFlow> program(const PrintFailure &failure, QStringList *files)
    {
        auto flow = std::make_unique<app::ScreenFlow>(
            app::ScreenFlow::Services{m_settings, [failure] { return std::make_unique<FailingPrinter>(failure); },
                                      m_home.path(), QStringLiteral("telvora"),
                                      [files](const QString &path, const std::optional<QPageLayout> &paper) {
                                          *files << path;
                                          return makeSystemPrinter(path, paper);
                                      }});
        flow->closeSplash();
        return flow;
    }

private slots:
    void initTestCase()
    {
#if defined(Q_OS_WIN)
        // Every case here answers Qt's own save dialog; on Windows the dialog
        // is the system's, no Qt widget, and the Windows end-to-end test
        // drives it.
        QSKIP("On Windows the save dialog is the system's own");
#endif
        // The documents folder is the one of this home.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral(".config"))));
        m_documents = m_home.filePath(QStringLiteral("Documents"));
        QVERIFY(QDir().mkpath(m_documents));
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), m_documents);
    }

    void cleanup()
    {
        for (const QString &name : namesIn(m_documents))
            QFile::remove(QDir(m_documents).filePath(name));
    }

    // After a failed print, "Simpan PDF…" in the failure box, the dialog in
    // the documents folder with the document's own name; a name typed
    // without ".pdf" gets it; the file holds the document, and the user is
    // told where it is.
    void a_failed_print_is_kept_as_a_pdf_where_the_user_says_data()
    {
        QTest::addColumn<bool>("statement");
        QTest::addColumn<QString>("startName");
        QTest::addColumn<QString>("told");
        QTest::newRow("the statement") << true << "Penyata Zakat.pdf"
                                       << "Penyata disimpan: %1";
        QTest::newRow("the window's image") << false << "Gambar Kalkulator Zakat.pdf"
                                            << "Gambar tetingkap disimpan: %1";
    }
    void a_failed_print_is_kept_as_a_pdf_where_the_user_says()
    {
        QFETCH(bool, statement);
        QFETCH(QString, startName);
        QFETCH(QString, told);
        QStringList files;
        const auto flow = program(m_refused, &files);
        auto *calc = flow->calculator();
        QString failureText;
        QString started;
        QString savedText;
        ModalScript script(
            {{"printFailure",
              [&](QWidget *box) {
                  failureText = qobject_cast<QMessageBox *>(box)->text();
                  choosePdf(box);
              }},
             {"savePdfDialog", saveAs(QDir(m_documents).filePath(QStringLiteral("zakat 2026")), &started)},
             {"pdfSaved", readBox(&savedText)}});
        calc->button(statement ? calculator::CalculatorWindow::Button::PrintStatement
                               : calculator::CalculatorWindow::Button::PrintWindow)
            ->click();
        const QString pdf = QDir(m_documents).filePath(QStringLiteral("zakat 2026.pdf"));
        QCOMPARE(script.seen, (QStringList{"printFailure", "savePdfDialog", "pdfSaved"}));
        QCOMPARE(script.unexpected, QStringList());
        QCOMPARE(failureText, messages::failureText(m_refused));
        QCOMPARE(started, QDir(m_documents).filePath(startName));
        QCOMPARE(files, QStringList{pdf});
        QCOMPARE(savedText, told.arg(QDir::toNativeSeparators(pdf)));
        QCOMPARE(namesIn(m_documents), QStringList{QStringLiteral("zakat 2026.pdf")});
        const QByteArray bytes = contents(pdf);
        QVERIFY(isWholePdf(bytes));
        // The statement's text, or the window's one image.
        QCOMPARE(bytes.contains("/Subtype /Image"), !statement);
    }

    // The PDF is drawn on the page the failed printer was to print on (a
    // queue's default medium), or, with no printer known, on the PDF
    // writer's own (A4).
    void the_pdf_is_drawn_on_the_paper_of_the_printer_that_failed_data()
    {
        QTest::addColumn<bool>("letter");
        QTest::addColumn<QString>("pageSize");
        QTest::newRow("a queue on Letter") << true << "612 x 792 pts (letter)";
        QTest::newRow("no printer") << false << "595 x 842 pts (A4)";
    }
    void the_pdf_is_drawn_on_the_paper_of_the_printer_that_failed()
    {
        QFETCH(bool, letter);
        QFETCH(QString, pageSize);
        if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
            QSKIP("poppler-utils (pdfinfo) is not installed");
        PrintFailure failure{letter ? PrintFailure::Kind::Refused : PrintFailure::Kind::NoDefaultPrinter};
        if (letter)
            failure.paper = QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, QMarginsF(12, 12, 12, 12));
        QStringList files;
        const auto flow = program(failure, &files);
        const QString pdf = QDir(m_documents).filePath(QStringLiteral("Penyata Zakat.pdf"));
        ModalScript script(
            {{"printFailure", choosePdf}, {"savePdfDialog", saveAs(pdf)}, {"pdfSaved", testing::closeModal}});
        flow->calculator()->button(calculator::CalculatorWindow::Button::PrintStatement)->click();
        QCOMPARE(script.unexpected, QStringList());
        QVERIFY(isWholePdf(contents(pdf)));
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        QVERIFY(info.waitForFinished(30000));
        const QString told = QString::fromUtf8(info.readAllStandardOutput());
        QVERIFY2(told.contains(QStringLiteral("Page size:       ") + pageSize), qPrintable(told));
    }

    // "Batal" in the dialog, or OK in the failure box: nothing is written.
    void a_pdf_declined_writes_nothing_data()
    {
        QTest::addColumn<bool>("inDialog");
        QTest::newRow("Batal in the dialog") << true;
        QTest::newRow("OK in the failure box") << false;
    }
    void a_pdf_declined_writes_nothing()
    {
        QFETCH(bool, inDialog);
        QStringList files;
        const auto flow = program({PrintFailure::Kind::NoDefaultPrinter}, &files);
        std::vector<ModalScript::Step> steps;
        if (inDialog)
            steps = {{"printFailure", choosePdf},
                     {"savePdfDialog", [](QWidget *dialog) { qobject_cast<QFileDialog *>(dialog)->reject(); }}};
        else
            steps = {{"printFailure", [](QWidget *box) { QTest::keyClick(box, Qt::Key_Return); }}};
        ModalScript script(steps);
        flow->calculator()->button(calculator::CalculatorWindow::Button::PrintStatement)->click();
        QCOMPARE(script.seen.size(), steps.size());
        QCOMPARE(script.unexpected, QStringList());
        QCOMPARE(files, QStringList());
        QCOMPARE(namesIn(m_documents), QStringList());
        // Nothing told as sent: a screen reader finds the failure box's words.
        QCOMPARE(flow->calculator()->announced(),
                 printing::messages::failureText({PrintFailure::Kind::NoDefaultPrinter}));
    }

    // A file of the name is replaced only once the dialog has asked and the
    // user said yes; on no the dialog stays, and its Batal keeps the file.
    void a_file_there_is_replaced_only_after_the_dialogs_question_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("yes") << true;
        QTest::newRow("no, then Batal") << false;
    }
    void a_file_there_is_replaced_only_after_the_dialogs_question()
    {
        QFETCH(bool, replace);
        const QString pdf = QDir(m_documents).filePath(QStringLiteral("Penyata Zakat.pdf"));
        write(pdf, "the old statement");
        QStringList files;
        const auto flow = program(m_refused, &files);
        // Qt's own question has no name.
        std::vector<ModalScript::Step> steps = {
            {"printFailure", choosePdf},
            {"savePdfDialog", saveAs(pdf)},
            {"", [replace](QWidget *question) { answer(question, replace ? QMessageBox::Yes : QMessageBox::No); }}};
        if (replace)
            steps.push_back({"pdfSaved", testing::closeModal}); // told where it went
        else
            steps.push_back({"savePdfDialog", [](QWidget *dialog) { qobject_cast<QFileDialog *>(dialog)->reject(); }});
        ModalScript script(steps);
        flow->calculator()->button(calculator::CalculatorWindow::Button::PrintStatement)->click();
        QCOMPARE(script.unexpected, QStringList());
        QCOMPARE(script.seen.size(), steps.size());
        QCOMPARE(script.seen.at(3), replace ? QStringLiteral("pdfSaved") : QStringLiteral("savePdfDialog"));
        QCOMPARE(files, replace ? QStringList{pdf} : QStringList());
        QCOMPARE(isWholePdf(contents(pdf)), replace);
        QCOMPARE(namesIn(m_documents), QStringList{QStringLiteral("Penyata Zakat.pdf")});
    }

    // "Keluar" while a long statement is being written: the save stops, no
    // file is left, and the calculator goes as it goes when nothing is
    // being written.
    void keluar_during_a_long_save_stops_it_and_leaves_no_file()
    {
        QStringList files;
        const auto flow = program({PrintFailure::Kind::NoDefaultPrinter}, &files);
        QPointer<calculator::CalculatorWindow> calc = flow->calculator();
        calc->field(calculator::Field::Salary)->setText(QString(2'000'000, QLatin1Char('7')));
        const QString pdf = QDir(m_documents).filePath(QStringLiteral("Penyata Zakat.pdf"));
        bool answered = false;
        ModalScript script({{"printFailure", choosePdf},
                            {"savePdfDialog", saveAs(pdf)},
                            {"longStatement", [&answered](QWidget *w) {
                                 for (QAbstractButton *b : qobject_cast<QMessageBox *>(w)->buttons())
                                     if (b->text() == messages::yesButton())
                                         b->click();
                                 answered = true;
                             }}});
        // Once the question is answered, the next turn of the event loop is
        // the drawing's: "Keluar" is clicked through the window, as the
        // window system's clicks come.
        bool clicked = false;
        QTimer watch;
        watch.setInterval(1);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (clicked || !answered || QApplication::activeModalWidget() || !calc)
                return;
            QPushButton *leave = calc->button(calculator::CalculatorWindow::Button::Leave);
            QTest::mouseClick(calc->windowHandle(), Qt::LeftButton, {}, leave->mapTo(calc, leave->rect().center()));
            clicked = true;
        });
        watch.start();
        calc->button(calculator::CalculatorWindow::Button::PrintStatement)->click();
        watch.stop();
        QCOMPARE(script.unexpected, QStringList());
        QCOMPARE(script.seen, (QStringList{"printFailure", "savePdfDialog", "longStatement"}));
        QVERIFY2(clicked, "the save was over before Keluar could be clicked");
        QCOMPARE(files, QStringList{pdf});
        QCOMPARE(namesIn(m_documents), QStringList());
        QVERIFY(!flow->calculator());
        QVERIFY(flow->thankYou());
    }

    // the printer failed before it (no default printer) or after the user
    // said yes (a queue that refuses).
    void a_long_statement_is_asked_about_once_data()
    {
        QTest::addColumn<int>("failure");
        QTest::newRow("no default printer") << int(PrintFailure::Kind::NoDefaultPrinter);
        QTest::newRow("refused after the question") << int(PrintFailure::Kind::Refused);
    }
    void a_long_statement_is_asked_about_once()
    {
        QFETCH(int, failure);
        QStringList files;
        const auto flow = program({PrintFailure::Kind(failure), QStringLiteral("HP")}, &files);
        auto *calc = flow->calculator();
        calc->field(calculator::Field::Salary)->setText(QString(400'000, QLatin1Char('7')));
        const QString pdf = QDir(m_documents).filePath(QStringLiteral("Penyata Zakat.pdf"));
        const auto sayYes = [](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box && box->objectName() == QStringLiteral("longStatement"));
            for (QAbstractButton *b : box->buttons())
                if (b->text() == QStringLiteral("&Ya"))
                    b->click();
        };
        const bool refusedAfter = PrintFailure::Kind(failure) == PrintFailure::Kind::Refused;
        std::vector<ModalScript::Step> steps;
        if (refusedAfter)
            steps.push_back({"longStatement", sayYes});
        steps.insert(steps.end(), {{"printFailure", choosePdf}, {"savePdfDialog", saveAs(pdf)}});
        if (!refusedAfter)
            steps.push_back({"longStatement", sayYes});
        steps.push_back({"pdfSaved", testing::closeModal});
        ModalScript script(steps);
        calc->button(calculator::CalculatorWindow::Button::PrintStatement)->click();
        QCOMPARE(script.unexpected, QStringList());
        QCOMPARE(script.seen.count(QStringLiteral("longStatement")), 1);
        QCOMPARE(script.seen.last(), QStringLiteral("pdfSaved"));
        QVERIFY(isWholePdf(contents(pdf)));
    }

    void a_saved_statement_replaces_the_file_of_that_name_whole()
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(QStringLiteral("Penyata Zakat.pdf"));
        write(pdf, "the old statement");
        const auto printer = makeSystemPrinter(pdf);
        QCOMPARE(printStatement(*printer, calculator::statementLines({}, base::kAuthorCard), {}),
                 PrintOutcome(PrintSaved{pdf}));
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
