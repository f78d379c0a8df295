// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "base/authorcard.h"
#include "calculator/calculatorwindow.h"
#include "field/amountfield.h"
#include "ui/screenreader.h"
#include "widgettest.h"

#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>

using namespace telvora;
using namespace telvora::base;
using namespace telvora::calculator;
using namespace telvora::field;
using namespace telvora::ui;
using enum telvora::calculator::Field;
using Button = CalculatorWindow::Button;

// Drives a real calculator window through Qt Test and checks what a user sees, hears or copies:
// layout, tab order, amounts, results, spoken texts and message boxes. Qt Test calls init() before
// and cleanup() after each test function and data row, so a test starts from a newly built window
// and need not undo its changes. The helpers dereference that window and hold only between those
// two calls. A slot ending in _data supplies the rows its namesake fetches. The clipboard outlives
// the window, so tests that paste set it first.
class CalculatorWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<CalculatorWindow> m_window;

    // Dereferences without a check: m_window is null before init() and after cleanup().
    CalculatorWindow &window() { return *m_window; }
    QString text(calculator::Field f) { return window().field(f)->text(); }
    // Turns a loop index into a field; callers keep i within 0 to kFieldCount - 1, as the cast
    // checks nothing.
    static calculator::Field nth(int i) { return static_cast<calculator::Field>(i); }

private slots:
    void init()
    {
        m_window = std::make_unique<CalculatorWindow>();
        m_window->show();
        // Focus, caret and grabbing tests need a window that is really on screen, so a window that
        // is not exposed in time fails here and the test body is not run.
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    // geometry() leaves out the window frame, so 285 by 501 is the client area whatever decoration
    // the platform adds. The children's rectangles are relative to their parent. Salary,
    // PaidByInstitution and the Compute button share a right edge (160 + 105, 184 + 81 and 200 +
    // 65 all give 265), while Zakat reaches 176 + 90 = 266, so a layout change that aligns them
    // all would fail.
    void client_area_fields_and_buttons_stand_where_laid_out()
    {
        QCOMPARE(window().geometry(), QRect(278, 58, 285, 501));
        QCOMPARE(window().windowTitle(), QStringLiteral("Kalkulator Telvora ::"));
        QCOMPARE(window().field(Salary)->geometry(), QRect(160, 16, 105, 19));
        QCOMPARE(window().field(PaidByInstitution)->geometry(), QRect(184, 272, 81, 19));
        QCOMPARE(window().field(Zakat)->geometry(), QRect(176, 414, 90, 19));
        QCOMPARE(window().button(Button::Compute)->text(), QStringLiteral("Kira"));
        QCOMPARE(window().button(Button::Compute)->geometry(), QRect(200, 448, 65, 25));
        QCOMPARE(window().button(Button::PrintStatement)->text(), QStringLiteral("Cetak Data"));
        // Three grounds tell the groups apart: one for Salary, one for Oneself, one for Zakat. The
        // palette is read, not the painted pixels.
        QCOMPARE(window().field(Salary)->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
        QCOMPARE(window().field(Oneself)->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xFF));
        QCOMPARE(window().field(Zakat)->palette().color(QPalette::Base), QColor(0x00, 0xC0, 0x00));
        // The note is found by its object name, so renaming it in the window makes this null; the
        // check below then ends the test before the pointer is used. Its colour is asked for
        // through foregroundRole(), the role the label paints its text with.
        auto *note = window().findChild<QLabel *>(QStringLiteral("nisabNote"));
        QVERIFY(note && note->wordWrap());
        QCOMPARE(note->palette().color(note->foregroundRole()), QColor(0xFF, 0x00, 0x00));
    }

    void initial_texts_and_focus()
    {
        // In field order. An empty string and a single space are different starting texts here,
        // and the comparison is exact: later tests rely on the space still standing in fields that
        // were not touched.
        const QStringList expected = {"", "", " ", "", " ", " ", " ", " ", " ", " ", " ", " ", "", ""};
        // The brackets in the failure message make a lone space visible: "[ ]" against "[]".
        for (int i = 0; i < calculator::kFieldCount; ++i)
            QVERIFY2(text(nth(i)) == expected[i],
                     qPrintable(window().field(nth(i))->objectName() + QStringLiteral(": [%1]").arg(text(nth(i)))));
        QCOMPARE(QApplication::focusWidget(), window().field(Salary));
    }

    void fields_are_announced_by_their_labels()
    {
        QCOMPARE(window().field(Salary)->accessibleName(), QStringLiteral("Gaji"));
        QCOMPARE(window().field(GiftsToParents)->accessibleName(), QStringLiteral("Pemberian Ibu bapa"));
        QCOMPARE(window().field(NetIncome)->accessibleName(),
                 QStringLiteral("C. Pendapatan Bersih Yang Layak Dizakat (A-B)"));
        QCOMPARE(window().field(Zakat)->accessibleName(), QStringLiteral("Zakat Yang Wajib Dibayar"));
    }

    void tab_runs_through_inputs_then_results_then_buttons()
    {
        // The fields in the table's order, which has the inputs first, then
        // the buttons.
        QStringList expected;
        // expected.size() is the index of the current row, so size() - 1 is the row before it. The
        // check fails when an input follows a result, which proves the inputs come first without
        // naming where the results begin.
        for (const FieldRow &row : kFields) {
            QVERIFY2(isResult(row.role) || expected.isEmpty() || !isResult(kFields[expected.size() - 1].role),
                     row.name);
            expected << QString::fromLatin1(row.name);
        }
        expected << "computeButton"
                 << "authorButton"
                 << "clearButton"
                 << "leaveButton"
                 << "printStatementButton"
                 << "printWindowButton";
        QWidget *w = window().field(Salary);
        QStringList order;
        // Walks the focus chain as Tab would, starting at Salary. The chain also holds widgets
        // that Tab passes over, such as labels, so the inner loop skips on to the next one whose
        // policy includes TabFocus. The walk takes as many steps as there are expected names, so
        // an extra tab stop shifts the names after it and shows up in the joined comparison.
        for (qsizetype i = 0; i < expected.size(); ++i) {
            order << w->objectName();
            w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus))
                w = w->nextInFocusChain();
        }
        QCOMPARE(order.join(' '), expected.join(' '));
    }

    void result_fields_take_no_edits_but_select_and_copy_data()
    {
        // The field travels as an int, which QFETCH can handle without the enum being registered
        // as a meta type; the test casts it back.
        QTest::addColumn<int>("result");
        QTest::newRow("total income") << int(TotalIncome);
        QTest::newRow("total spending") << int(TotalSpending);
        QTest::newRow("net income") << int(NetIncome);
        QTest::newRow("zakat") << int(Zakat);
    }

    void result_fields_take_no_edits_but_select_and_copy()
    {
        QFETCH(int, result);
        AmountField *total = window().field(calculator::Field(result));
        // setText() works on a result field, as the window itself must fill it; only the user's
        // edits are refused.
        total->setText(QStringLiteral("$9.00"));
        total->setFocus();
        QTest::keyClicks(total, "123");
        QTest::keyClick(total, Qt::Key_Backspace);
        // Serves twice: as text that must not be pasted into the result, and as a known clipboard
        // content, so that "$9.00" read back below can only come from the copy.
        QApplication::clipboard()->setText(QStringLiteral("77"));
        QTest::keyClick(total, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(total->text(), QStringLiteral("$9.00"));
        QTest::keyClick(total, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(total, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("$9.00"));
        // Refusing edits must not take the field out of the tab order, or a keyboard user could
        // not reach the result to copy it.
        QCOMPARE(total->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    }

    // Were Return to press Compute, Salary would become "$5.00" and the total would be filled;
    // were Escape to press Clear, Salary would be empty. The plain "5" and the lone space rule out
    // both.
    void enter_and_escape_in_a_field_click_no_button()
    {
        window().field(Salary)->setText(QStringLiteral("5"));
        window().field(Salary)->setFocus();
        QTest::keyClick(window().field(Salary), Qt::Key_Return);
        QTest::keyClick(window().field(Salary), Qt::Key_Escape);
        QCOMPARE(text(Salary), QStringLiteral("5"));
        QCOMPARE(text(TotalIncome), QStringLiteral(" "));
    }

    void the_buttons_that_reach_beyond_the_window_ask_by_signals()
    {
        // The spies must be connected before the clicks, as they count only what is emitted
        // afterwards. The statement button is clicked twice to show that a second request is not
        // swallowed.
        QSignalSpy leave(&window(), &CalculatorWindow::leaveRequested);
        QSignalSpy statement(&window(), &CalculatorWindow::printStatementRequested);
        QSignalSpy image(&window(), &CalculatorWindow::printWindowRequested);
        window().button(Button::Leave)->click();
        window().button(Button::PrintStatement)->click();
        window().button(Button::PrintStatement)->click();
        window().button(Button::PrintWindow)->click();
        QCOMPARE(leave.count(), 1);
        QCOMPARE(statement.count(), 2);
        QCOMPARE(image.count(), 1);
    }

    void enter_and_space_click_the_focused_button()
    {
        window().field(Salary)->setText(QStringLiteral("4"));
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            // Blanks the total before each key, so that a "$4.00" left by the previous key cannot
            // pass for a new result. From the second key on, Salary holds "$4.00" rather than "4"
            // and must count the same.
            window().field(TotalIncome)->setText(QStringLiteral(" "));
            window().button(Button::Compute)->setFocus();
            QTest::keyClick(window().button(Button::Compute), key);
            QCOMPARE(text(TotalIncome), QStringLiteral("$4.00"));
        }
        window().button(Button::Clear)->setFocus();
        QTest::keyClick(window().button(Button::Clear), Qt::Key_Return);
        QCOMPARE(text(Salary), QString()); // Padam
    }

    void every_field_but_the_first_shows_the_text_pointer()
    {
        QCOMPARE(window().field(Salary)->cursor().shape(), Qt::BitmapCursor);
        // Starts at 1 because field 0, Salary, has its own bitmap pointer, checked above.
        for (int i = 1; i < calculator::kFieldCount; ++i)
            QCOMPARE(window().field(nth(i))->cursor().shape(), Qt::IBeamCursor);
    }

    void kira_computes_typed_amounts()
    {
        const std::pair<calculator::Field, const char *> typed[] = {{Salary, "4"},  {Allowances, "3"}, {Bonus, "2"},
                                                                    {Oneself, "2"}, {Spouse, "1"},     {Children, "2"}};
        for (auto [f, t] : typed) {
            // Some fields start with a space; clearing leaves just the typed digits.
            window().field(f)->clear();
            QTest::keyClicks(window().field(f), QString::fromLatin1(t));
        }
        // Income is 4 + 3 + 2 = 9, spending 2 + 1 + 2 = 5, net 9 - 5 = 4, and the zakat due on it
        // 0.10, which is 2.5 % of 4.00. Compute also rewrites the typed inputs as amounts, "4"
        // becoming "$4.00", but leaves the space in the unused GiftsToParents, which adds nothing
        // to the spending.
        QTest::mouseClick(window().button(Button::Compute), Qt::LeftButton);
        QCOMPARE(text(Salary), QStringLiteral("$4.00"));
        QCOMPARE(text(Children), QStringLiteral("$2.00"));
        QCOMPARE(text(GiftsToParents), QStringLiteral(" "));
        QCOMPARE(text(TotalIncome), QStringLiteral("$9.00"));
        QCOMPARE(text(TotalSpending), QStringLiteral("$5.00"));
        QCOMPARE(text(NetIncome), QStringLiteral("$4.00"));
        QCOMPARE(text(Zakat), QStringLiteral("$0.10"));
        // A screen reader is told the two results; nothing shows of it.
        const auto *told = window().findChild<Announcer *>();
        QVERIFY(told && told->isHidden());
        QCOMPARE(
            told->message(),
            QStringLiteral("C. Pendapatan Bersih Yang Layak Dizakat (A-B) $4.00. Zakat Yang Wajib Dibayar $0.10."));
        // The second run reads the formatted texts of the first, such as "$4.00", so the parser
        // has to accept the window's own output and computing twice must change nothing.
        QTest::mouseClick(window().button(Button::Compute), Qt::LeftButton);
        QCOMPARE(text(TotalIncome), QStringLiteral("$9.00"));
        QCOMPARE(text(Zakat), QStringLiteral("$0.10"));
    }

    void the_first_three_fields_keep_their_selection_on_focus_loss()
    {
        // One field of each kind is tried: Salary must still have its selection once Allowances
        // has the focus, while Oneself must have lost it to Spouse.
        for (auto [field, next, keeps] : {std::tuple{Salary, Allowances, true}, std::tuple{Oneself, Spouse, false}}) {
            AmountField *f = window().field(field);
            f->setText(QStringLiteral("1234"));
            f->setFocus();
            f->selectAll();
            window().field(next)->setFocus();
            QCOMPARE(f->hasSelectedText(), keeps);
        }
    }

    void a_kept_selection_shows_its_highlight_but_no_caret()
    {
        AmountField *f = window().field(Salary);
        f->setText(QStringLiteral("1234"));
        f->setFocus();
        // Selects "23" in "1234", from position 1 for two characters, which puts the caret at
        // position 3, at the highlight's right edge, where both of its colours can occur.
        f->setSelection(1, 2); // the caret stands inside the text, after "3"
        // A caret is the one column about as tall as a line of text, drawn
        // by inverting what is under it (dark on the field's ground, the
        // highlight's inverse at a selection's edge); no digit reaches from
        // the top of a line to the bottom of its descent (a digit is some
        // 60 % of it in every face used).
        const int lineHeight = QFontMetrics(f->font()).height();
        const auto inverse = [](QColor c) { return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue()); };
        const QColor underSelection = inverse(f->palette().color(QPalette::Highlight));
        // Over the highlight (and over a digit's edge inside it) the caret
        // takes the highlight's inverse hue, which nothing else drawn has.
        const auto isCaret = [&](QColor c) {
            // Hue is an angle, so the distance is taken the short way round: hues 355 and 5 differ
            // by 350, and 360 - 350 gives the true 10. The saturation limit keeps greys out, whose
            // hue means nothing.
            const int hueApart = std::abs(c.hslHue() - underSelection.hslHue());
            return c.lightness() < 60 || (c.hslSaturation() > 100 && std::min(hueApart, 360 - hueApart) < 15);
        };
        // Counts the pixel columns with an unbroken caret-coloured run of at least 80 % of the
        // line height; for a line of 15 pixels that is 12. The run restarts at every other pixel,
        // so the separate strokes of a digit do not add up to a caret.
        const auto caretColumns = [&] {
            const QImage image = f->grab().toImage();
            int columns = 0;
            for (int x = 0; x < image.width(); ++x) {
                int run = 0, longest = 0;
                for (int y = 0; y < image.height(); ++y) {
                    run = isCaret(image.pixelColor(x, y)) ? run + 1 : 0;
                    longest = std::max(longest, run);
                }
                columns += longest >= 0.8 * lineHeight ? 1 : 0;
            }
            return columns;
        };
        // Shows that the detector does find a caret when there is one; without this the zero
        // counts below would prove nothing.
        QVERIFY2(caretColumns() >= 1, "the focused field shows its caret");
        window().field(Allowances)->setFocus();
        QVERIFY(f->hasSelectedText());
        // A blinking caret is dark part of the time, so one sample could miss it. The field is
        // grabbed anew on each of the four passes, 150 ms apart.
        for (int i = 0; i < 4; ++i) { // over a few blink periods
            QCOMPARE(caretColumns(), 0);
            QTest::qWait(150);
        }
    }

    // Arabic-Indic digits are not read as an amount: the text stays as entered, not reformatted,
    // and counts as zero in the total.
    void field_texts_are_unicode_safe()
    {
        window().field(Salary)->setText(QStringLiteral("١٢ ringgit é"));
        QTest::mouseClick(window().button(Button::Compute), Qt::LeftButton);
        QCOMPARE(text(Salary), QStringLiteral("١٢ ringgit é"));
        QCOMPARE(text(TotalIncome), QStringLiteral("$0.00"));
    }

    // The texts the statement is printed from are the fields' own in UTF-8,
    // also where a character of two UTF-16 units or of three bytes stands
    // across the stretches a long text is converted in.
    void field_texts_reach_the_statement_whole()
    {
        for (const QString &character : {QStringLiteral("\U0001F600"), QStringLiteral("\u20AC")}) {
            // 65,535 digits put the character at index 65,535. The emoji's two UTF-16 units then
            // lie on either side of the 65,536 mark, and so do the euro sign's three UTF-8 bytes.
            // The 70,000 digits after it give the conversion a further stretch to join on.
            const QString text = QString(65'535, QLatin1Char('7')) + character + QString(70'000, QLatin1Char('7'));
            window().field(Salary)->setText(text);
            QCOMPARE(window().texts()[0], text.toStdString());
        }
    }

    // What a field shows is what it holds and what is counted, however the
    // text was pasted.
    void pasted_invisible_characters_are_dropped_data()
    {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("total");
        // Makes a one-character string, so that the invisible characters below stand as visible
        // escapes in the source.
        const auto u = [](char16_t c) { return QString(QChar(c)); };
        // Zero-width space and joiner, byte-order mark, soft hyphen, combining
        // grapheme joiner, variation selector, Mongolian free variation
        // selector, Hangul filler.
        for (char16_t c : {u'\u200B', u'\u200D', u'\uFEFF', u'\u00AD', u'\u034F', u'\uFE0F', u'\u180B', u'\u3164'})
            QTest::addRow("U+%04X", unsigned(c)) << "1" + u(c) + "000"
                                                 << "$1,000.00"
                                                 << "$1,000.00";
        // Dropping the override leaves "120009". Had it stayed, the digits after it would be drawn
        // in reverse, and the field would show a different number from the one it counts.
        QTest::newRow("right-to-left override") << "12" + u(u'\u202E') + "0009"
                                                << "$120,009.00"
                                                << "$120,009.00";
        QTest::newRow("override first") << u(u'\u202E') + "0001"
                                        << "$1.00"
                                        << "$1.00";
        QTest::newRow("isolate") << u(u'\u2066') + "5" + u(u'\u2069') << "$5.00"
                                 << "$5.00";
        QTest::newRow("no-break space") << u(u'\u00A0') + "1000"
                                        << "$1,000.00"
                                        << "$1,000.00";
        // The counterpart to the rows above: these characters are visible, so they must be kept,
        // yet they are not read as digits and the total is zero.
        QTest::newRow("fullwidth digits stay")
            << QStringLiteral("\uFF11\uFF12") << QStringLiteral("\uFF11\uFF12") << "$0.00";
    }
    void pasted_invisible_characters_are_dropped()
    {
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        QFETCH(QString, total);
        AmountField *salary = window().field(Salary);
        salary->setFocus();
        QApplication::clipboard()->setText(pasted);
        QTest::keyClick(salary, Qt::Key_V, Qt::ControlModifier);
        // Checked before Compute, which may replace the text with a formatted amount and so hide a
        // character that the paste let in. Variation selectors, the Hangul filler and the no-break
        // space are not in the format category; for those rows the exact comparisons further down
        // do the work.
        for (QChar c : salary->text())
            QVERIFY2(c.category() != QChar::Other_Format, qPrintable(QString::number(c.unicode(), 16)));
        // The caret must end behind the last kept character, not be displaced by the dropped ones.
        QCOMPARE(salary->cursorPosition(), salary->text().size());
        window().button(Button::Compute)->click();
        QCOMPARE(text(Salary), shown);
        QCOMPARE(text(TotalIncome), total);
    }

    void a_typed_invisible_character_leaves_the_caret_in_place()
    {
        AmountField *salary = window().field(Salary);
        salary->setFocus();
        for (char16_t c : {u'\u200B', u'\u034F', u'\uFE0F', u'\u180B'}) {
            // setText() leaves the caret at the end, so one Left puts it between "1" and "2". The
            // invisible key adds nothing, "3" gives "132" with the caret after the 3, and the
            // commit adds only its "4", giving "1342". Were the caret thrown to the end by the
            // dropped character, the digits would land behind the "2".
            salary->setText(QStringLiteral("12"));
            QTest::keyClick(salary, Qt::Key_Left);
            // A key that yields it, as some keyboard layouts do, and an input
            // method that commits it beside a digit.
            QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(c)));
            // sendEvent() delivers at once, so the next key meets the field as this one left it.
            QApplication::sendEvent(salary, &typed);
            QTest::keyClicks(salary, QStringLiteral("3"));
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("4") + QChar(c));
            QApplication::sendEvent(salary, &commit);
            QCOMPARE(salary->text(), QStringLiteral("1342"));
        }
    }

    void padam_empties_all_fields_and_keeps_focus()
    {
        window().field(Spouse)->setText(QStringLiteral("3"));
        // Computes first, so that the results too hold text for Clear to remove.
        QTest::mouseClick(window().button(Button::Compute), Qt::LeftButton);
        window().field(TabungHaji)->setFocus();
        window().button(Button::Clear)->click();
        // Clear leaves an empty string everywhere, also in fields that started with a space, so a
        // cleared window is not the same as a new one.
        for (int i = 0; i < calculator::kFieldCount; ++i)
            QCOMPARE(text(nth(i)), QString());
        // click() does not move the focus by itself, so this shows that the clearing does not
        // either.
        QCOMPARE(QApplication::focusWidget(), window().field(TabungHaji));
        // A screen reader is told what no field shows; nothing shows of it.
        QCOMPARE(window().announced(), QStringLiteral("Semua ruangan dikosongkan."));
        QVERIFY(window().findChild<Announcer *>()->isHidden());
    }

    void pengarang_shows_five_plain_lines_with_ok_only()
    {
        // Must stand before the click, as the box is modal and has to be met while it is open. The
        // callback copies its properties into locals, and the comparisons are made after the
        // click.
        testing::ModalGuard watchdog;
        QString title, body;
        int buttons = 0;
        // The format and icon start as values other than the expected ones, so a callback that
        // never filled them in cannot pass.
        Qt::TextFormat format = Qt::AutoText;
        QMessageBox::Icon icon = QMessageBox::Information;
        watchdog.onModal = [&](QWidget *w) {
            auto *box = qobject_cast<QMessageBox *>(w);
            QVERIFY(box);
            title = box->windowTitle();
            body = box->text();
            buttons = static_cast<int>(box->buttons().size());
            format = box->textFormat();
            icon = box->icon();
        };
        const QString before = text(Bonus);
        window().button(Button::Author)->click();
        QCOMPARE(watchdog.seen, 1);
        QCOMPARE(title, QStringLiteral("Pengarang"));
        QCOMPARE(buttons, 1);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(icon, QMessageBox::NoIcon);
        const QStringList lines = body.split('\n');
        // Guards the indexing below, which reaches lines[4].
        QCOMPARE(lines.size(), 5);
        // Built from pointer and length, so the name need not end in a null character.
        QCOMPARE(lines[0], QString::fromUtf8(kAuthorCard.name.data(), kAuthorCard.name.size()));
        QVERIFY(lines[3].startsWith("Tel: "));
        QVERIFY(lines[4].startsWith("E-mail: "));
        QCOMPARE(text(Bonus), before);
    }

    // A paste too long for a field is refused whole and told in a box over
    // the window, one box however often it is tried; the field keeps its
    // text.
    void a_paste_too_long_for_a_field_is_refused_and_told()
    {
        AmountField *bonus = window().field(Bonus);
        bonus->setFocus();
        // One character over the limit, the shortest paste that is too long even for an empty
        // field.
        const qsizetype length = AmountField::kMaxLength + 1;
        QGuiApplication::clipboard()->setText(QString(length, QLatin1Char('7')));
        QTest::keyClick(bonus, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(bonus, Qt::Key_V, Qt::ControlModifier);
        // Retried while events run, so the box may come up some time after the keys; the count is
        // taken once it is there.
        QTRY_VERIFY(window().findChild<QMessageBox *>(QStringLiteral("textTooLongBox")));
        QCOMPARE(window().findChildren<QMessageBox *>(QStringLiteral("textTooLongBox")).size(), 1);
        // The QPointer turns null when the box is deleted, which is how the test sees below that
        // closing it also frees it.
        QPointer<QMessageBox> box = window().findChild<QMessageBox *>(QStringLiteral("textTooLongBox"));
        QCOMPARE(box->textFormat(), Qt::PlainText);
        // The space already in Bonus counts too: 1 + 1048577 pasted characters make the 1048578
        // named in the text, against a limit of 1048576.
        QCOMPARE(box->text(), QStringLiteral("Teks itu terlalu panjang untuk ruangan ini: ruangan akan memegang "
                                             "1048578 aksara, sedangkan ia boleh memegang paling banyak 1048576. "
                                             "Tiada apa-apa yang diubah."));
        QCOMPARE(text(Bonus), QStringLiteral(" "));
        box->done(0);
        QTRY_VERIFY(!box);
        // A refusal must not block later pastes: the 5 is accepted and joins the space that was
        // kept.
        QGuiApplication::clipboard()->setText(QStringLiteral("5"));
        QTest::keyClick(bonus, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(text(Bonus), QStringLiteral(" 5"));
    }

    void a_megabyte_field_computes()
    {
        // 1 << 20 is 1048576 digits, which fills the field exactly to its limit. A double ends at
        // about 1.8e308, or 309 digits, so the amount is far out of range.
        const QString big(1 << 20, QLatin1Char('9'));
        window().field(Salary)->setText(big);
        window().field(Allowances)->setText(QStringLiteral("5"));
        QTest::mouseClick(window().button(Button::Compute), Qt::LeftButton);
        // Beyond a double: its formatting step fails and it keeps its text;
        // the total that reads it says it is too large.
        QCOMPARE(text(Salary).size(), big.size());
        QCOMPARE(text(TotalIncome), QStringLiteral("Terlalu besar"));
        // One amount that cannot be formatted does not stop the others from being formatted.
        QCOMPARE(text(Allowances), QStringLiteral("$5.00"));
        // The overflow carries on from the total into the net income and the zakat, and is spoken
        // in words in place of an amount.
        QCOMPARE(window().resultsSpoken(), QStringLiteral("C. Pendapatan Bersih Yang Layak Dizakat (A-B) Terlalu "
                                                          "besar. Zakat Yang Wajib Dibayar Terlalu besar."));
    }
};

TELVORA_WIDGET_TEST_MAIN(CalculatorWindowTest)
#include "calculatorwindow_test.moc"
