// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

// One amount field on its own: editing by keys and mouse, the clipboard,
// undo, what a screen reader reads, and which part of a long text shows.
#include "amountfield.h"
#include "widgettest.h"

#include <QAccessible>
#include <QClipboard>
#include <QMenu>
#include <QTestEventList>

using namespace telvora;

namespace {

// A text of a mebibyte of digits that ends, as no stretch before it does,
// in "678905".
QString megabyteText()
{
    QString text;
    text.reserve(1 << 20);
    while (text.size() < (1 << 20) - 6)
        text += QStringLiteral("1234567890");
    return text + QStringLiteral("678905");
}

} // namespace

class AmountFieldTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    AmountField *m_field = nullptr;
    AmountField *m_other = nullptr;

    // Two fields of the same size, side by side.
    AmountField *addField(int x)
    {
        auto *f = new AmountField(m_window.get());
        f->setGeometry(x, 10, 105, 19);
        return f;
    }

private slots:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(260, 40);
        m_field = addField(10);
        m_other = addField(130);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_field->setFocus();
    }
    void cleanup() { m_window.reset(); }

    void keys_edit_as_in_any_line_edit_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QTestEventList>("events");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("cursor");
        const auto keys = [](std::initializer_list<std::pair<Qt::Key, Qt::KeyboardModifiers>> list) {
            QTestEventList events;
            for (auto [key, mods] : list)
                events.addKeyClick(key, mods);
            return events;
        };
        const auto none = Qt::NoModifier;
        const auto ctrl = Qt::ControlModifier;
        const auto shift = Qt::ShiftModifier;
        QTestEventList typed;
        typed.addKeyClicks(QStringLiteral("3"));
        QTest::newRow("type at the end") << "12" << typed << "123" << 3;
        QTest::newRow("backspace") << "123" << keys({{Qt::Key_Backspace, none}}) << "12" << 2;
        QTestEventList home = keys({{Qt::Key_Home, none}});
        home.addKeyClicks(QStringLiteral("1"));
        QTest::newRow("home, then type") << "23" << home << "123" << 1;
        QTest::newRow("left, left, delete")
            << "123" << keys({{Qt::Key_Left, none}, {Qt::Key_Left, none}, {Qt::Key_Delete, none}}) << "13" << 1;
        QTestEventList replaceTail = keys({{Qt::Key_Left, none}, {Qt::Key_Home, shift}});
        replaceTail.addKeyClicks(QStringLiteral("9"));
        QTest::newRow("shift+home, then type over") << "123" << replaceTail << "93" << 1;
        QTest::newRow("select all, backspace")
            << "123" << keys({{Qt::Key_A, ctrl}, {Qt::Key_Backspace, none}}) << "" << 0;
        QTest::newRow("ctrl+backspace takes a word") << "12 34" << keys({{Qt::Key_Backspace, ctrl}}) << "12 " << 3;
        QTestEventList wordLeft = keys({{Qt::Key_Left, ctrl}});
        wordLeft.addKeyClicks(QStringLiteral("x"));
        QTest::newRow("ctrl+left goes back a word") << "12 34" << wordLeft << "12 x34" << 4;
        QTest::newRow("an emoji goes whole")
            << QStringLiteral("1\U0001F600") << keys({{Qt::Key_Backspace, none}}) << "1" << 1;
        QTest::newRow("cut and paste") << "1234"
                                       << keys({{Qt::Key_Left, shift},
                                                {Qt::Key_Left, shift},
                                                {Qt::Key_X, ctrl},
                                                {Qt::Key_Home, none},
                                                {Qt::Key_V, ctrl}})
                                       << "3412" << 2;
        QTestEventList undoTyping;
        undoTyping.addKeyClicks(QStringLiteral("456"));
        undoTyping.addKeyClick(Qt::Key_Z, ctrl);
        QTest::newRow("typing undoes at once") << "1" << undoTyping << "1" << 1;
        QTestEventList redo;
        redo.addKeyClicks(QStringLiteral("45"));
        redo.addKeyClick(Qt::Key_Z, ctrl);
        redo.addKeyClick(Qt::Key_Y, ctrl);
        QTest::newRow("undo, then redo") << "1" << redo << "145" << 3;
        QTest::newRow("undo a deletion") << "123"
                                         << keys({{Qt::Key_Left, none}, {Qt::Key_Backspace, none}, {Qt::Key_Z, ctrl}})
                                         << "123" << 2;
        QTest::newRow("enter and escape change nothing")
            << "5" << keys({{Qt::Key_Return, none}, {Qt::Key_Escape, none}}) << "5" << 1;
    }
    void keys_edit_as_in_any_line_edit()
    {
        QFETCH(QString, initial);
        QFETCH(QTestEventList, events);
        QFETCH(QString, text);
        QFETCH(int, cursor);
        m_field->setText(initial);
        events.simulate(m_field);
        QCOMPARE(m_field->text(), text);
        QCOMPARE(m_field->cursorPosition(), cursor);
    }

    void a_read_only_field_moves_selects_and_copies_but_keeps_its_text()
    {
        m_field->setText(QStringLiteral("$9.00"));
        m_field->setReadOnly(true);
        QApplication::clipboard()->setText(QStringLiteral("77"));
        QTest::keyClicks(m_field, QStringLiteral("12"));
        for (auto [key, mods] : {std::pair{Qt::Key_Backspace, Qt::NoModifier},
                                 {Qt::Key_Delete, Qt::NoModifier},
                                 {Qt::Key_V, Qt::ControlModifier},
                                 {Qt::Key_X, Qt::ControlModifier},
                                 {Qt::Key_Z, Qt::ControlModifier}})
            QTest::keyClick(m_field, key, mods);
        QCOMPARE(m_field->text(), QStringLiteral("$9.00"));
        QTest::keyClick(m_field, Qt::Key_Home);
        QTest::keyClick(m_field, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(m_field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("$"));
    }

    void the_mouse_places_the_caret_and_selects_words()
    {
        m_field->setText(QStringLiteral("12 34"));
        // Flush right: left of the text is its start.
        QTest::mouseClick(m_field, Qt::LeftButton, {}, QPoint(4, 9));
        QCOMPARE(m_field->cursorPosition(), 0);
        QTest::mouseClick(m_field, Qt::LeftButton, Qt::ShiftModifier, QPoint(m_field->width() - 3, 9));
        QCOMPARE(m_field->selectedText(), QStringLiteral("12 34"));
        const QRect four = m_field->characterRect(4);
        QVERIFY(!four.isEmpty());
        QTest::mouseDClick(m_field, Qt::LeftButton, {}, four.center());
        QCOMPARE(m_field->selectedText(), QStringLiteral("34"));
    }

    void tabbing_in_selects_the_text()
    {
        m_other->setText(QStringLiteral("55"));
        m_field->setFocus();
        QTest::keyClick(m_field, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_other);
        QCOMPARE(m_other->selectedText(), QStringLiteral("55"));
    }

    void the_context_menu_speaks_malay()
    {
        m_field->setText(QStringLiteral("12"));
        m_field->selectAll();
        QStringList captions;
        QTimer::singleShot(100, [&] {
            auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
            if (!menu)
                return;
            for (QAction *a : menu->actions())
                if (!a->isSeparator())
                    captions << a->text() + (a->isEnabled() ? "" : " (off)");
            menu->close();
        });
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), m_field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(m_field, &event);
        QCOMPARE(captions.join(", "), QStringLiteral("&Buat Asal (off), Buat S&emula (off), Po&tong, &Salin, "
                                                     "&Tampal, &Hapus, Pilih Se&mua"));
    }

    // A screen reader reads the whole text and the caret, and edits an
    // editable field only.
    void a_screen_reader_reads_and_edits_the_text()
    {
        m_field->setText(QStringLiteral("1234"));
        m_field->setSelection(1, 2);
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(m_field);
        QVERIFY(a && a->textInterface() && a->editableTextInterface());
        QCOMPARE(a->role(), QAccessible::EditableText);
        QCOMPARE(a->text(QAccessible::Value), QStringLiteral("1234"));
        QCOMPARE(a->textInterface()->characterCount(), 4);
        QCOMPARE(a->textInterface()->text(0, 4), QStringLiteral("1234"));
        QCOMPARE(a->textInterface()->cursorPosition(), 3);
        int start = -1, end = -1;
        a->textInterface()->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(1, 3));
        const QRect box = a->textInterface()->characterRect(2);
        QVERIFY(!box.isEmpty());
        QCOMPARE(a->textInterface()->offsetAtPoint(box.center() - QPoint(box.width() / 4, 0)), 2);
        a->editableTextInterface()->insertText(0, QStringLiteral("9\u200B"));
        QCOMPARE(m_field->text(), QStringLiteral("91234"));
        QVERIFY(a->state().editable && !a->state().readOnly);

        m_field->setReadOnly(true);
        a->editableTextInterface()->replaceText(0, 5, QStringLiteral("0"));
        a->setText(QAccessible::Value, QStringLiteral("0"));
        QCOMPARE(m_field->text(), QStringLiteral("91234"));
        QVERIFY(a->state().readOnly);
    }

    // Deep in a long text a screen reader gets the same characters and
    // words, at the same places, as in a short one.
    void a_screen_reader_reads_words_deep_in_a_long_text_data()
    {
        QTest::addColumn<int>("boundary");
        QTest::addColumn<int>("query"); // 0 before, 1 at, 2 after
        for (auto [name, boundary] : {std::pair{"char", QAccessible::CharBoundary},
                                      {"word", QAccessible::WordBoundary},
                                      {"sentence", QAccessible::SentenceBoundary}})
            for (int query : {0, 1, 2})
                QTest::addRow("%s %s", name,
                              query == 0   ? "before"
                              : query == 1 ? "at"
                                           : "after")
                    << int(boundary) << query;
    }
    void a_screen_reader_reads_words_deep_in_a_long_text()
    {
        QFETCH(int, boundary);
        QFETCH(int, query);
        const QString padding(5000, QLatin1Char('1'));
        const QString middle = QStringLiteral(" 42 7. ");
        m_field->setText(padding + middle + padding);
        m_other->setText(QStringLiteral("1") + middle + QStringLiteral("1"));
        const auto ask = [&](AmountField *f, int offset, int *start, int *end) {
            QAccessibleTextInterface *t = QAccessible::queryAccessibleInterface(f)->textInterface();
            const auto type = QAccessible::TextBoundaryType(boundary);
            return query == 0   ? t->textBeforeOffset(offset, type, start, end)
                   : query == 1 ? t->textAtOffset(offset, type, start, end)
                                : t->textAfterOffset(offset, type, start, end);
        };
        for (int inMiddle = 1; inMiddle < int(middle.size()); ++inMiddle) {
            int longStart = -1, longEnd = -1, shortStart = -1, shortEnd = -1;
            const QString far = ask(m_field, 4999 + inMiddle, &longStart, &longEnd);
            const QString near = ask(m_other, inMiddle, &shortStart, &shortEnd);
            if (near.contains(QLatin1Char('1')))
                continue; // it reaches the padding, which differs
            QCOMPARE(far, near);
            if (shortStart < 0) { // none there
                QCOMPARE(longStart, shortStart);
                continue;
            }
            QCOMPARE(longStart - 4999, shortStart);
            QCOMPARE(longEnd - 4999, shortEnd);
        }
        // A word longer than the stretch read around the offset comes whole.
        int start = -1, end = -1;
        const QString word = QAccessible::queryAccessibleInterface(m_field)->textInterface()->textAtOffset(
            2500, QAccessible::WordBoundary, &start, &end);
        QCOMPARE(start, 0);
        QVERIFY(word.startsWith(padding));
    }

    // A field shows the part of a long text that the caret is in: after End
    // its last characters, after Home its first, as a field holding only
    // those characters shows them.
    void a_long_text_shows_the_part_at_the_caret_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("alike");
        const QString big = megabyteText();
        QTest::newRow("end of a megabyte") << big << int(Qt::Key_End) << big.right(40);
        QTest::newRow("start of a megabyte") << big << int(Qt::Key_Home) << big.left(40);
        QTest::newRow("end of a short text") << QStringLiteral("12") << int(Qt::Key_End) << QStringLiteral("12");
    }
    void a_long_text_shows_the_part_at_the_caret()
    {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(QString, alike);
        m_window->setFocus(); // no caret in either
        for (auto [field, t] : {std::pair{m_field, text}, std::pair{m_other, alike}}) {
            field->setText(t);
            QTest::keyClick(field, Qt::Key_Home);
            QTest::keyClick(field, Qt::Key(key));
        }
        QCOMPARE(m_field->grab().toImage(), m_other->grab().toImage());
    }

    void edits_deep_in_a_megabyte_land_where_the_caret_is()
    {
        const QString big = megabyteText();
        m_field->setText(big);
        QTest::keyClick(m_field, Qt::Key_Home);
        QTest::keyClicks(m_field, QStringLiteral("5"));
        QTest::keyClick(m_field, Qt::Key_End);
        QTest::keyClick(m_field, Qt::Key_Backspace);
        QCOMPARE(m_field->text().size(), big.size());
        QVERIFY(m_field->text().startsWith(QStringLiteral("51234")));
        QVERIFY(m_field->text().endsWith(QStringLiteral("67890")));
        QTest::keyClick(m_field, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(m_field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_field->text(), big);
    }
};

TELVORA_WIDGET_TEST_MAIN(AmountFieldTest)
#include "amountfield_test.moc"
