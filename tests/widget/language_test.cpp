// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "app/screenflow.h"
#include "base/authorcard.h"
#include "calculator/calculatorwindow.h"
#include "calculator/statement.h"
#include "field/amountfield.h"
#include "language/translators.h"
#include "printing/printjobs.h"
#include "printing/printmessages.h"
#include "programfixture.h"
#include "splash/splashwindow.h"
#include "thankyou/thankyouwindow.h"
#include "tips/tipwindow.h"
#include "widgettest.h"

#include <QAbstractButton>
#include <QAction>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMenu>
#include <QMenuBar>

#include <memory>

using namespace telvora;
using telvora::testing::TipsOff;
using telvora::testing::TipsOn;

namespace {

// The captions of the field's context menu, as it shows them.
QStringList contextMenuOf(field::AmountField &field)
{
    // Stays empty if no popup comes up, so a menu that fails to open shows as a failed comparison
    // with the expected captions and not as a crash.
    QStringList captions;
    // Runs in the menu's own event loop, once it is up.
    QTimer::singleShot(0, [&] {
        // The menu belongs to the field's own handling of the event, so the test has no pointer to
        // it and finds it as the application's active popup.
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        // Disabled entries are taken too: only separators are left out, so the list does not
        // depend on what the field holds or has selected.
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                captions << a->text();
        // Closing the menu ends its event loop. Without this the sendEvent below would not return
        // and the test would hang.
        menu->close();
    });
    // The event needs the same point twice: in the field's own coordinates and on the screen,
    // where the menu opens.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field.mapToGlobal(QPoint(5, 5)));
    // Returns only after the menu has closed, by which time the timer's lambda has filled
    // captions. The lambda holds captions by reference, so it has to run before this function
    // returns.
    QApplication::sendEvent(&field, &event);
    return captions;
}

// What the splash and the thank-you window say.
QStringList wordsOfTheWindows()
{
    // Declared before the program, so it is destroyed after it and the settings outlast the
    // program that was made with them.
    TipsOff settings;
    const auto program = testing::makeProgram(settings);
    // An empty handler, so that the last window going has no effect on the test run.
    program->setOnLastWindowGone([] {});
    program->start();
    QStringList words;
    // The splash is read before closeSplash. The order of the words from here on is the order of
    // the expected strings: version, thank-you title, menu bar captions, memory label.
    words << program->splash()->findChild<QLabel *>(QStringLiteral("versionLabel"))->text();
    program->closeSplash();
    program->leaveCalculator();
    QWidget *thankYou = program->thankYou();
    words << thankYou->windowTitle();
    // Takes each top-level entry of the menu bar. The expected strings have one word in this
    // place, so a second entry would fail the comparison.
    for (QAction *a : thankYou->findChild<QMenuBar *>()->actions())
        words << a->text();
    words << thankYou->findChild<QLabel *>(QStringLiteral("memoryLabel"))->text();
    return words;
}

// Every text a person or a screen reader gets from the four windows, by
// the object that shows it: captions, titles, names and descriptions.
QMap<QString, QString> everyText()
{
    TipsOff settings;
    const auto program = testing::makeProgram(settings);
    program->setOnLastWindowGone([] {});
    program->start();
    QCoreApplication::processEvents();
    QMap<QString, QString> texts;
    // Files the texts of one window under "window/object". The suffixes " title", " name" and "
    // description" keep a widget's other texts apart from its caption, which has the bare key,
    // such as "calculator/computeButton". An object needs a name of its own within its window to
    // keep its own entry, as a later one with the same key replaces the earlier.
    const auto take = [&texts](QWidget *window) {
        // findChildren gives only descendants, so the window itself is put in first; otherwise its
        // title and accessible texts would be missed.
        QList<QObject *> objects{window};
        objects += window->findChildren<QObject *>();
        for (QObject *o : objects) {
            const QString at = window->objectName() + QLatin1Char('/') + o->objectName();
            if (auto *w = qobject_cast<QWidget *>(o)) {
                // Only top-level widgets have a title that is shown. A menu or dialog found among
                // the children counts as a window as well.
                if (w->isWindow())
                    texts[at + QStringLiteral(" title")] = w->windowTitle();
                texts[at + QStringLiteral(" name")] = w->accessibleName();
                texts[at + QStringLiteral(" description")] = w->accessibleDescription();
            }
            // An object is at most one of these three kinds, so the chain stops at the first
            // match. Other objects add no caption.
            if (auto *label = qobject_cast<QLabel *>(o))
                texts[at] = label->text();
            else if (auto *button = qobject_cast<QAbstractButton *>(o))
                texts[at] = button->text();
            else if (auto *action = qobject_cast<QAction *>(o))
                texts[at] = action->text();
        }
    };
    // Each window is read while the program is still at it, before the call that moves on to the
    // next.
    take(program->splash());
    program->closeSplash();
    take(program->calculator());
    program->leaveCalculator();
    take(program->thankYou());
    // The program above was made with tips off, so the tip window needs a second one made with
    // tips on. Closing its splash is enough to bring the tips up; start is not called here.
    TipsOn tipsOn;
    const auto withTips = testing::makeProgram(tipsOn);
    withTips->setOnLastWindowGone([] {});
    withTips->closeSplash();
    take(withTips->tips());
    return texts;
}

} // namespace

// Qt Test runs each private slot as a test, once for each row of the slot of the same name ending
// in _data, where there is one. Translators act on the whole application while their object lives,
// so each test makes its own before the windows it reads and lets it go at the end of its scope.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void the_windows_speak_the_language_chosen_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("words");
        QTest::newRow("Malay, the source") << "ms"
                                           << "Version 1.0.5 | Terima Kasih | Keluar | Sweet memory";
        // Only the middle two words differ between the rows; the version and the memory label read
        // the same in both languages.
        QTest::newRow("English") << "en"
                                 << "Version 1.0.5 | Thank You | Exit | Sweet memory";
    }

    void the_windows_speak_the_language_chosen()
    {
        QFETCH(QString, code);
        QFETCH(QString, words);
        // Must be made before the windows and stay alive while they are read, hence a named local
        // and not a temporary.
        const language::Translators translators(code.toStdString());
        // Holds for "ms" too: the source language counts as translated, unlike an unknown code.
        QVERIFY(translators.programTranslated());
        QCOMPARE(wordsOfTheWindows().join(QStringLiteral(" | ")), words);
    }

    void the_fields_menu_speaks_the_language_chosen_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("captions");
        // The ampersands mark the access keys and are part of the compared text, so moving one to
        // another letter fails the test.
        QTest::newRow("Malay, the source") << "ms"
                                           << "&Buat Asal, Buat S&emula, &Potong, &Salin, &Tampal, &Hapus, "
                                              "Pilih Se&mua";
        QTest::newRow("English") << "en"
                                 << "&Undo, &Redo, Cu&t, &Copy, &Paste, &Delete, Select &All";
    }

    void the_fields_menu_speaks_the_language_chosen()
    {
        QFETCH(QString, code);
        QFETCH(QString, captions);
        const language::Translators translators(code.toStdString());
        field::AmountField field(nullptr);
        field.setText(QStringLiteral("12"));
        field.show();
        QCOMPARE(contextMenuOf(field).join(QStringLiteral(", ")), captions);
    }

    // Nothing of the windows stays Malay in English: every text that is
    // the same in both is a name, a figure or the English the tip window
    // has always had.
    void no_malay_is_left_in_the_english_windows()
    {
        // Declared outside the two blocks below, because each block ends the life of its
        // translators before the next language is put in place.
        QMap<QString, QString> malay;
        QMap<QString, QString> english;
        {
            const language::Translators translators("ms");
            malay = everyText();
        }
        {
            const language::Translators translators("en");
            english = everyText();
        }
        // With equal keys, the lookup by a Malay key below cannot miss. A missing key would give
        // an empty string, which would differ from the Malay text and pass unnoticed.
        QCOMPARE(english.keys(), malay.keys());
        // Compared with the whole text, so a new text that is rightly the same in both languages
        // has to be added here exactly as it is shown.
        const QStringList alike = {QString(),
                                   QStringLiteral("Telvora"),
                                   QStringLiteral("Version 1.0.5"),
                                   QStringLiteral("Telvora Version 1.0.5"),
                                   QStringLiteral("Bonus"),
                                   QStringLiteral("&Show Tips at Startup"),
                                   QStringLiteral("&Next Tip"),
                                   QStringLiteral("OK"),
                                   QStringLiteral("Sweet memory"),
                                   QStringLiteral("Sweet memory ")
                                       + QString::fromUtf8(base::kAuthorCard.institutionInitials),
                                   QString::fromUtf8(base::kAuthorCard.handle),
                                   QString::fromUtf8(base::kAuthorCard.name),
                                   QString::fromUtf8(base::kAuthorCard.institutionShort),
                                   QString::fromUtf8(base::kAuthorCard.postalLine),
                                   QString::fromUtf8(base::kAuthorCard.institutionInitials)};
        QStringList untranslated;
        // A text is reported when it is the same in both languages, is not blank, is not in the
        // list above and does not begin with "That the". If the compute button kept its Malay
        // caption in English, the report would have a line with "calculator/computeButton: " and
        // that caption.
        for (auto it = malay.cbegin(); it != malay.cend(); ++it)
            if (english.value(it.key()) == it.value() && !alike.contains(it.value()) && !it.value().trimmed().isEmpty()
                && !it.value().startsWith(QLatin1String("That the")))
                untranslated << it.key() + QStringLiteral(": ") + it.value();
        QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QLatin1Char('\n'))));
        // What a screen reader says of a field and of the buttons.
        QCOMPARE(english.value(QStringLiteral("calculator/paidByInstitutionField name")),
                 QStringLiteral("Paid to an institution / co-op that has paid zakat on behalf of its members."));
        QCOMPARE(english.value(QStringLiteral("calculator/salaryField description")),
                 QStringLiteral("A. Income from All Sources (Yearly)"));
        QCOMPARE(english.value(QStringLiteral("calculator/computeButton")), QStringLiteral("Compute"));
        QCOMPARE(english.value(QStringLiteral("tips/didYouKnowLabel")), QStringLiteral("Did you know ..."));
    }

    // Every sentence printing tells, in English: none the same as its Malay
    // but the names and figures put in.
    void every_print_message_is_english()
    {
        using Kind = printing::PrintFailure::Kind;
        using Job = printing::PrintFailure::Job;
        // Builds the messages in a fixed order, so that the same index means the same message in
        // both languages. It is called once under each language, as the texts are looked up at the
        // time of the call.
        const auto messages = [] {
            namespace m = printing::messages;
            QStringList all{m::boxTitle(),
                            m::longStatementQuestion(3),
                            m::yesButton(),
                            m::noButton(),
                            m::printingText(),
                            m::statementSentText(),
                            m::windowImageSentText(),
                            m::savePdfButton(),
                            m::savePdfTitle(),
                            m::pdfFileType(),
                            m::statementPdfName(),
                            m::windowImagePdfName(),
                            m::replacePdfQuestion(QStringLiteral("/x.pdf")),
                            m::statementSavedText(QStringLiteral("/x.pdf")),
                            m::windowImageSavedText(QStringLiteral("/x.pdf"))};
            // 13 kinds with 3 job states give 39 texts, which with the 15 above make 54. The kinds
            // are listed by hand, so a new one is tested only once it is added here.
            for (Kind kind :
                 {Kind::NoPrintLibrary, Kind::PrintSystemSilent, Kind::NoDefaultPrinter, Kind::NeedsPassword,
                  Kind::ConnectionLost, Kind::DefaultNotNamed, Kind::DefaultNotDescribed, Kind::Refused,
                  Kind::CannotStart, Kind::PrintingFailed, Kind::NotSent, Kind::FileNotSaved, Kind::NoRoom})
                for (Job job : {Job::None, Job::Cancelled, Job::MayStillPrint})
                    all << m::failureText({kind, QStringLiteral("P"), QStringLiteral("why"), job});
            return all;
        };
        QStringList malay;
        QStringList english;
        {
            const language::Translators translators("ms");
            malay = messages();
        }
        {
            const language::Translators translators("en");
            english = messages();
        }
        // Checked first, because the loop reads both lists by one index and at() must stay within
        // range.
        QCOMPARE(english.size(), malay.size());
        QStringList same;
        for (qsizetype i = 0; i < malay.size(); ++i)
            if (english.at(i) == malay.at(i))
                same << malay.at(i);
        QVERIFY2(same.isEmpty(), qPrintable(same.join(QLatin1Char('\n'))));
    }

    // The English statement keeps the layout: its 49 lines, each label
    // ending before the column of the figures, the figures as typed.
    void the_english_statement_keeps_its_layout()
    {
        const language::Translators translators("en");
        // Each field gets its own index as its amount: field 0 is "$0,000.00", field 9
        // "$9,000.00", field 12 "$12,000.00". The lines checked below thus show which field landed
        // where.
        calculator::FieldTexts t;
        // Made by QString: GCC 12 warns falsely of an overlap in the
        // standard string's copy of a literal here (mingw build).
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = QStringLiteral("$%1,000.00").arg(i).toStdString();
        // Made without a word function, as the measure for the English lines; the next call
        // differs only in passing translatedWords.
        const auto malay = calculator::statementLines(t, base::kAuthorCard);
        const auto english = calculator::statementLines(t, base::kAuthorCard, language::translatedWords);
        QCOMPARE(english.size(), std::size_t(49));
        QStringList lines;
        for (std::size_t n = 0; n < english.size(); ++n) {
            // Translation may change the words of a line but not the number of its items.
            QCOMPARE(english[n].size(), malay[n].size());
            // Looks for column, text, column in a row. A label of 10 characters starting at column
            // 4 ends before column 14, so the next column must be 15 or more, which leaves at
            // least one blank. The bound is written as i + 1 < size because the size is unsigned
            // and size - 1 would wrap round on an empty line.
            for (std::size_t i = 0; i + 1 < english[n].size(); ++i) {
                // A label and the column after it: the label ends before.
                if (english[n][i].kind == printing::PrintItem::Kind::Column
                    && english[n][i + 1].kind == printing::PrintItem::Kind::Text && i + 2 < english[n].size()
                    && english[n][i + 2].kind == printing::PrintItem::Kind::Column)
                    QVERIFY2(english[n][i].column + int(english[n][i + 1].text.size()) < english[n][i + 2].column,
                             english[n][i + 1].text.c_str());
            }
            // Joins the texts of the items without filling up to their columns, so the expected
            // lines below show no gaps for the layout.
            QString line;
            for (const auto &item : english[n])
                line += QString::fromStdString(item.text);
            lines << line;
        }
        QCOMPARE(lines.at(11), QStringLiteral("A. Income from All Sources (Yearly) "));
        QCOMPARE(lines.at(12), QStringLiteral("  Salary = $0,000.00"));
        QCOMPARE(lines.at(26), QStringLiteral("Paid to institutions that pay members' zakat = $9,000.00"));
        QCOMPARE(lines.at(33), QStringLiteral("    RM2961.98), no zakat is due = $12,000.00"));
        // The whole English line must be as long as the second item of the Malay line, counted in
        // characters and not in bytes.
        QCOMPARE(lines.at(43).size(), QString::fromStdString(malay[43][1].text).size());
        QVERIFY2(lines.at(43).contains(QLatin1String(" Author ")), qPrintable(lines.at(43)));
    }

    // Qt's own words in the save dialog speak the program's language too:
    // Malay by the project's translation of Qt.
    void qts_save_dialog_speaks_the_language_chosen_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("dialog");
        // The order is that of the reading below: the three labels, then the buttons of the box.
        QTest::newRow("Malay") << "ms"
                               << "&Nama fail: | Jenis fail: | Lihat dalam: | &Simpan | Batal";
        QTest::newRow("English") << "en"
                                 << "File &name: | Files of type: | Look in: | &Save | Cancel";
    }

    void qts_save_dialog_speaks_the_language_chosen()
    {
#if defined(Q_OS_WIN)
        QSKIP("On Windows the save dialog is the system's, in the system's language");
#endif
        QFETCH(QString, code);
        QFETCH(QString, dialog);
        const language::Translators translators(code.toStdString());
        // Filled by the timer's lambda while askPdfPath is still waiting on its dialog. If no
        // dialog is found it stays empty and the last comparison fails.
        QStringList shown;
        // Read once the dialog is up, then closed unanswered.
        QTimer::singleShot(0, [&] {
            auto *box = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!box)
                return;
            // These are the object names Qt gives the labels in its own file dialog. A label that
            // is not found adds nothing, so the joined text comes out short and the comparison
            // fails.
            for (const char *name : {"fileNameLabel", "fileTypeLabel", "lookInLabel"})
                if (auto *label = box->findChild<QLabel *>(QString::fromLatin1(name)))
                    shown << label->text();
            if (auto *buttons = box->findChild<QDialogButtonBox *>())
                for (QAbstractButton *b : buttons->buttons())
                    shown << b->text();
            // Ends the dialog as a cancel would, which lets askPdfPath return.
            box->reject();
        });
        QWidget parent;
        // A dialog closed unanswered must give no path at all.
        QVERIFY(!printing::askPdfPath(&parent, QStringLiteral("Penyata Zakat.pdf")).has_value());
        QCOMPARE(shown.join(QStringLiteral(" | ")), dialog);
    }

    // A line edit's menu (the save dialog's name) too.
    void qts_line_edit_menu_speaks_the_language_chosen_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("menu");
        QTest::newRow("Malay") << "ms"
                               << "&Buat Asal, Buat S&emula, &Potong, &Salin, &Tampal, Hapus, Pilih Semua";
        // Delete and Select All have no access key here, unlike in the amount field's menu: these
        // are Qt's own captions.
        QTest::newRow("English") << "en"
                                 << "&Undo, &Redo, Cu&t, &Copy, &Paste, Delete, Select All";
    }

    void qts_line_edit_menu_speaks_the_language_chosen()
    {
        QFETCH(QString, code);
        QFETCH(QString, menu);
        const language::Translators translators(code.toStdString());
        QLineEdit edit;
        // The caller owns the menu. It is declared after the edit, its parent, so it is deleted
        // first and the edit does not delete it a second time.
        const std::unique_ptr<QMenu> standard(edit.createStandardContextMenu());
        QStringList captions;
        // Qt may put the shortcut after a tab in the caption, so only the part before it is kept:
        // "&Undo", tab, "Ctrl+Z" gives "&Undo".
        for (QAction *a : standard->actions())
            if (!a->isSeparator())
                captions << a->text().section(QLatin1Char('\t'), 0, 0);
        QCOMPARE(captions.join(QStringLiteral(", ")), menu);
    }

    // The translators go with their object: windows made after it are
    // Malay again.
    void the_language_ends_with_its_translators()
    {
        {
            // The block ends the life of this object, and that is what the check after it depends
            // on.
            const language::Translators english("en");
            QCOMPARE(wordsOfTheWindows().at(1), QStringLiteral("Thank You"));
        }
        QCOMPARE(wordsOfTheWindows().at(1), QStringLiteral("Terima Kasih"));
    }

    // A language the program has no words for leaves its words Malay.
    void a_language_without_words_is_malay()
    {
        // An unknown code is no error: the object is made as usual and only programTranslated
        // tells that there were no words for it.
        const language::Translators unknown("xx");
        QVERIFY(!unknown.programTranslated());
        QCOMPARE(wordsOfTheWindows().at(1), QStringLiteral("Terima Kasih"));
    }
};

// The class with Q_OBJECT stands in a source file, so the moc output has to be included after it,
// as the next line does.
TELVORA_WIDGET_TEST_MAIN(LanguageTest)
#include "language_test.moc"
