// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "amountfield.h"
#include "authorcard.h"
#include "calculatorwindow.h"
#include "widgettest.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>

using namespace telvora;

class CalculatorWindowTest : public QObject {
    Q_OBJECT

    Forms m_forms;
    std::unique_ptr<CalculatorWindow> m_window;

    CalculatorWindow &window() { return *m_window; }
    QString text(int n) { return window().field(n)->text(); }

private slots:
    void init()
    {
        m_window = std::make_unique<CalculatorWindow>(m_forms, CalculatorWindow::Actions{});
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }
    void cleanup() { m_window.reset(); }

    void client_area_fields_and_buttons_stand_where_laid_out()
    {
        QCOMPARE(window().geometry(), QRect(278, 58, 285, 501));
        QCOMPARE(window().windowTitle(), QStringLiteral("Kalkulator Telvora ::"));
        QCOMPARE(window().field(1)->geometry(), QRect(160, 16, 105, 19));
        QCOMPARE(window().field(10)->geometry(), QRect(184, 272, 81, 19));
        QCOMPARE(window().field(14)->geometry(), QRect(176, 414, 90, 19));
        QCOMPARE(window().button(1)->text(), QStringLiteral("Kira"));
        QCOMPARE(window().button(1)->geometry(), QRect(200, 448, 65, 25));
        QCOMPARE(window().button(5)->text(), QStringLiteral("Cetak Data"));
        QCOMPARE(window().field(1)->palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
        QCOMPARE(window().field(4)->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xFF));
        QCOMPARE(window().field(14)->palette().color(QPalette::Base), QColor(0x00, 0xC0, 0x00));
        auto *note = window().findChild<QLabel *>(QStringLiteral("Label9"));
        QVERIFY(note && note->wordWrap());
        QCOMPARE(note->palette().color(note->foregroundRole()), QColor(0xFF, 0x00, 0x00));
    }

    void initial_texts_and_focus()
    {
        const QStringList expected = {"", "", " ", "", " ", " ", " ", " ", " ", " ", " ", " ", "", ""};
        for (int n = 1; n <= 14; ++n)
            QVERIFY2(text(n) == expected[n - 1], qPrintable(QStringLiteral("Text%1: [%2]").arg(n).arg(text(n))));
        QCOMPARE(QApplication::focusWidget(), window().field(1));
    }

    void fields_are_announced_by_their_labels()
    {
        QCOMPARE(window().field(1)->accessibleName(), QStringLiteral("Gaji"));
        QCOMPARE(window().field(7)->accessibleName(), QStringLiteral("Pemberian Ibu bapa"));
        QCOMPARE(window().field(13)->accessibleName(), QStringLiteral("C. Pendapatan Bersih Yang Layak Dizakat (A-B)"));
        QCOMPARE(window().field(14)->accessibleName(), QStringLiteral("Zakat Yang Wajib Dibayar"));
    }

    void tab_runs_through_inputs_then_results_then_buttons()
    {
        QWidget *w = window().field(1);
        QStringList order;
        for (int i = 0; i < 20; ++i) {
            order << w->objectName();
            w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus))
                w = w->nextInFocusChain();
        }
        QCOMPARE(order.join(' '), QStringLiteral("Text1 Text2 Text3 Text4 Text5 Text6 Text7 Text8 Text9 Text10 Text11 "
                                                 "Text12 Text13 Text14 Command1 Command2 Command3 Command4 Command5 "
                                                 "Command6"));
    }

    void result_fields_take_no_edits_but_select_and_copy()
    {
        AmountField *total = window().field(11);
        total->setText(QStringLiteral("$9.00"));
        total->setFocus();
        QTest::keyClicks(total, "123");
        QTest::keyClick(total, Qt::Key_Backspace);
        QApplication::clipboard()->setText(QStringLiteral("77"));
        QTest::keyClick(total, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(total->text(), QStringLiteral("$9.00"));
        QTest::keyClick(total, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(total, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("$9.00"));
        QCOMPARE(total->focusPolicy() & Qt::TabFocus, Qt::TabFocus);
    }

    void enter_and_escape_in_a_field_click_no_button()
    {
        window().field(1)->setText(QStringLiteral("5"));
        window().field(1)->setFocus();
        QTest::keyClick(window().field(1), Qt::Key_Return);
        QTest::keyClick(window().field(1), Qt::Key_Escape);
        QCOMPARE(text(1), QStringLiteral("5"));
        QCOMPARE(text(11), QStringLiteral(" "));
    }

    void enter_and_space_click_the_focused_button()
    {
        window().field(1)->setText(QStringLiteral("4"));
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            window().field(11)->setText(QStringLiteral(" "));
            window().button(1)->setFocus();
            QTest::keyClick(window().button(1), key);
            QCOMPARE(text(11), QStringLiteral("$4.00"));
        }
        window().button(3)->setFocus();
        QTest::keyClick(window().button(3), Qt::Key_Return);
        QCOMPARE(text(1), QString()); // Padam
    }

    void every_field_but_the_first_shows_the_text_pointer()
    {
        QCOMPARE(window().field(1)->cursor().shape(), Qt::BitmapCursor);
        for (int n = 2; n <= 14; ++n)
            QCOMPARE(window().field(n)->cursor().shape(), Qt::IBeamCursor);
    }

    void kira_computes_typed_amounts()
    {
        const std::pair<int, const char *> typed[] = {{1, "4"}, {2, "3"}, {3, "2"}, {4, "2"}, {5, "1"}, {6, "2"}};
        for (auto [n, t] : typed) {
            window().field(n)->clear();
            QTest::keyClicks(window().field(n), QString::fromLatin1(t));
        }
        QTest::mouseClick(window().button(1), Qt::LeftButton);
        QCOMPARE(text(1), QStringLiteral("$4.00"));
        QCOMPARE(text(6), QStringLiteral("$2.00"));
        QCOMPARE(text(7), QStringLiteral(" "));
        QCOMPARE(text(11), QStringLiteral("$9.00"));
        QCOMPARE(text(12), QStringLiteral("$5.00"));
        QCOMPARE(text(13), QStringLiteral("$4.00"));
        QCOMPARE(text(14), QStringLiteral("$0.10"));
        QTest::mouseClick(window().button(1), Qt::LeftButton);
        QCOMPARE(text(11), QStringLiteral("$9.00"));
        QCOMPARE(text(14), QStringLiteral("$0.10"));
    }

    void the_first_three_fields_keep_their_selection_on_focus_loss()
    {
        for (int n : {1, 4}) {
            AmountField *f = window().field(n);
            f->setText(QStringLiteral("1234"));
            f->setFocus();
            f->selectAll();
            window().field(n + 1)->setFocus();
            QCOMPARE(f->hasSelectedText(), n == 1);
        }
    }

    void a_kept_selection_shows_its_highlight_but_no_caret()
    {
        AmountField *f = window().field(1);
        f->setText(QStringLiteral("1234"));
        f->setFocus();
        f->setSelection(1, 2); // the caret stands inside the text, after "3"
        // A caret is the one dark column as tall as a line of text; no digit
        // reaches from the top of a line to the bottom of its descent.
        const int lineHeight = QFontMetrics(f->font()).height();
        const auto caretColumns = [&] {
            const QImage image = f->grab().toImage();
            int columns = 0;
            for (int x = 0; x < image.width(); ++x) {
                int run = 0, longest = 0;
                for (int y = 0; y < image.height(); ++y) {
                    run = image.pixelColor(x, y).lightness() < 60 ? run + 1 : 0;
                    longest = std::max(longest, run);
                }
                columns += longest >= lineHeight - 1 ? 1 : 0;
            }
            return columns;
        };
        QVERIFY2(caretColumns() >= 1, "the focused field shows its caret");
        window().field(2)->setFocus();
        QVERIFY(f->hasSelectedText());
        for (int i = 0; i < 4; ++i) { // over a few blink periods
            QCOMPARE(caretColumns(), 0);
            QTest::qWait(150);
        }
    }

    void field_texts_are_unicode_safe()
    {
        window().field(1)->setText(QStringLiteral("١٢ ringgit é"));
        QTest::mouseClick(window().button(1), Qt::LeftButton);
        QCOMPARE(text(1), QStringLiteral("١٢ ringgit é"));
        QCOMPARE(text(11), QStringLiteral("$0.00"));
    }

    void padam_empties_all_fields_and_keeps_focus()
    {
        window().field(5)->setText(QStringLiteral("3"));
        QTest::mouseClick(window().button(1), Qt::LeftButton);
        window().field(9)->setFocus();
        window().button(3)->click();
        for (int n = 1; n <= 14; ++n)
            QCOMPARE(text(n), QString());
        QCOMPARE(QApplication::focusWidget(), window().field(9));
    }

    void pengarang_shows_five_plain_lines_with_ok_only()
    {
        testing::ModalWatchdog watchdog;
        QString title, body;
        int buttons = 0;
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
        const QString before = text(3);
        window().button(2)->click();
        QCOMPARE(watchdog.seen, 1);
        QCOMPARE(title, QStringLiteral("Pengarang"));
        QCOMPARE(buttons, 1);
        QCOMPARE(format, Qt::PlainText);
        QCOMPARE(icon, QMessageBox::NoIcon);
        const QStringList lines = body.split('\n');
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QString::fromUtf8(kAuthorCard.Name.data(), kAuthorCard.Name.size()));
        QVERIFY(lines[3].startsWith("Tel: "));
        QVERIFY(lines[4].startsWith("E-mail: "));
        QCOMPARE(text(3), before);
    }

    void a_megabyte_field_computes()
    {
        const QString big(1 << 20, QLatin1Char('9'));
        QElapsedTimer clock;
        clock.start();
        window().field(1)->setText(big);
        const qint64 pasted = clock.elapsed();
        window().repaint();
        const qint64 painted = clock.elapsed();
        window().field(2)->setText(QStringLiteral("5"));
        QTest::mouseClick(window().button(1), Qt::LeftButton);
        window().repaint();
        qInfo("1 MB field: set %lld ms, painted %lld ms, Kira and repaint %lld ms", pasted, painted - pasted,
              clock.elapsed() - painted);
        // Beyond a double: its formatting step fails and it keeps its text;
        // the total that reads it says it is too large.
        QCOMPARE(text(1).size(), big.size());
        QCOMPARE(text(11), QStringLiteral("Terlalu besar"));
        QCOMPARE(text(2), QStringLiteral("$5.00"));
    }
};

TELVORA_WIDGET_TEST_MAIN(CalculatorWindowTest)
#include "calculatorwindow_test.moc"
