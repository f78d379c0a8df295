// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

// One amount field on its own: editing by keys and mouse, the clipboard,
// undo, what a screen reader reads, and which part of a long text shows.
#include "field/amountfield.h"
#include "field/keytable.h"
#include "widgettest.h"

#include <QAccessible>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTestEventList>
#include <QTextBoundaryFinder>

#include <variant>

using namespace telvora;
using namespace telvora::field;

namespace {

// A text of a mebibyte of digits that ends, as no stretch before it does,
// in "678905".
QString megabyteText()
{
    QString text;
    text.reserve(1 << 20);
    // Stops at exactly 1,048,570 characters, a multiple of ten, so the six added below bring the
    // text to 2^20.
    while (text.size() < (1 << 20) - 6)
        text += QStringLiteral("1234567890");
    return text + QStringLiteral("678905");
}

// Whether a line edit's own search for the word or sentence at an offset
// never returns (Qt 6.4 loops): when the edge it starts from is the text's
// end, or lies before its start.
bool lineEditNeverAnswers(const QString &text, int offset, QAccessible::TextBoundaryType type)
{
    // The other boundary types are not found by this search, so they can be compared with the line
    // edit directly.
    if (type != QAccessible::WordBoundary && type != QAccessible::SentenceBoundary)
        return false;
    // To the accessibility interface -1 means the end of the text.
    if (offset == -1)
        offset = int(text.size());
    if (text.isEmpty() || offset < 0 || offset > text.size())
        return false;
    QTextBoundaryFinder finder(
        type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word : QTextBoundaryFinder::Sentence, text);
    finder.setPosition(offset);
    // Walks back from the offset to the nearest edge of a word or sentence. At offset 0 of a
    // single blank there is no such edge, and the step back gives -1; at offset 3 of "123" the end
    // of the word is found without a step.
    while (!(finder.boundaryReasons() & (QTextBoundaryFinder::StartOfItem | QTextBoundaryFinder::EndOfItem)))
        if (finder.toPreviousBoundary() <= 0)
            break;
    // These are the two starting edges from which the line edit does not come back: before the
    // text, and at its very end.
    return finder.position() == -1 || finder.position() == text.size();
}

} // namespace

class AmountFieldTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    // Both fields are children of m_window, which deletes them. The pointers hold from init to
    // cleanup.
    AmountField *m_field = nullptr;
    AmountField *m_other = nullptr;

    // Two fields of the same size, side by side.
    AmountField *addField(int x)
    {
        auto *f = new AmountField(m_window.get());
        // Only x differs. Equal sizes are what lets a test compare the pictures of the two fields.
        f->setGeometry(x, 10, 105, 19);
        return f;
    }

private slots:
    void init()
    {
        // Comes before the fields, since addField makes them children of this window.
        m_window = std::make_unique<QWidget>();
        m_window->resize(260, 40);
        m_field = addField(10);
        m_other = addField(130);
        m_window->show();
        // Focus and drawing depend on the window being up, so nothing is sent to a field before
        // that.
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
        // Typed texts and keys, in order.
        using Step = std::variant<const char *, std::pair<Qt::Key, Qt::KeyboardModifiers>>;
        const auto steps = [](std::initializer_list<Step> list) {
            QTestEventList events;
            for (const Step &s : list) {
                if (const auto *typed = std::get_if<const char *>(&s))
                    events.addKeyClicks(QString::fromUtf8(*typed));
                else
                    events.addKeyClick(std::get<1>(s).first, std::get<1>(s).second);
            }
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
        QTest::newRow("delete takes a letter with all its marks")
            << QStringLiteral("1") + QString(5000, QChar(0x0301)) + QStringLiteral("2")
            << keys({{Qt::Key_Home, none}, {Qt::Key_Delete, none}}) << "2" << 0;
        QTest::newRow("an emoji goes whole")
            << QStringLiteral("1\U0001F600") << keys({{Qt::Key_Backspace, none}}) << "1" << 1;
        QTest::newRow("cut and paste") << "1234"
                                       << keys({{Qt::Key_Left, shift},
                                                {Qt::Key_Left, shift},
                                                {Qt::Key_X, ctrl},
                                                {Qt::Key_Home, none},
                                                {Qt::Key_V, ctrl}})
                                       << "3412" << 2;
        const std::pair undo{Qt::Key_Z, ctrl};
        QTest::newRow("typing undoes at once") << "1" << steps({"456", undo}) << "1" << 1;
        QTest::newRow("typing elsewhere undoes apart")
            << "" << steps({"12", std::pair{Qt::Key_Home, none}, "3", undo}) << "12" << 0;
        QTest::newRow("undo, then redo") << "1" << steps({"45", undo, std::pair{Qt::Key_Y, ctrl}}) << "145" << 3;
        QTest::newRow("redo makes one step again")
            << ""
            << steps({"a", std::pair{Qt::Key_Left, none}, std::pair{Qt::Key_Right, none}, "b", undo, undo,
                      std::pair{Qt::Key_Y, ctrl}})
            << "a" << 1;
        QTest::newRow("undo a deletion") << "123"
                                         << keys({{Qt::Key_Left, none}, {Qt::Key_Backspace, none}, {Qt::Key_Z, ctrl}})
                                         << "123" << 2;
        QTest::newRow("enter and escape change nothing")
            << "5" << keys({{Qt::Key_Return, none}, {Qt::Key_Escape, none}}) << "5" << 1;
        // Undo takes back what a line edit's undo takes back.
        const std::pair backspace{Qt::Key_Backspace, none};
        QTest::newRow("backspaces undo together") << "" << steps({"123", backspace, backspace, undo}) << "123" << 3;
        QTest::newRow("typing over a selection undoes whole")
            << "55" << steps({std::pair{Qt::Key_A, ctrl}, "23", undo}) << "55" << 2;
        QTest::newRow("a caret moved between parts the typing")
            << "" << steps({"1", std::pair{Qt::Key_Left, none}, std::pair{Qt::Key_Right, none}, "2", undo}) << "1" << 1;
        QTest::newRow("ctrl+backspace at the start changes nothing, redo stays")
            << "12"
            << steps({"3", undo, std::pair{Qt::Key_Home, none}, std::pair{Qt::Key_Backspace, ctrl},
                      std::pair{Qt::Key_Y, ctrl}})
            << "123" << 3;
        // Word steps reach as far as the word, past what is laid out.
        QTest::newRow("ctrl+right over two thousand digits")
            << QString(2000, QLatin1Char('7'))
            << steps({std::pair{Qt::Key_Home, none}, std::pair{Qt::Key_Right, ctrl}, "x"})
            << QString(2000, QLatin1Char('7')) + QLatin1Char('x') << 2001;
        QTest::newRow("ctrl+backspace with a selection takes it and a word")
            << "12 34" << keys({{Qt::Key_Left, shift}, {Qt::Key_Backspace, ctrl}}) << "12 " << 3;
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
        // The clipboard holds text that is not in the field, so a paste that got through would
        // show.
        QApplication::clipboard()->setText(QStringLiteral("77"));
        // Typing, deleting, pasting, cutting and undoing are all tried before the text is looked
        // at once. An edit by any of them would have to be undone by a later one to go unseen.
        QTest::keyClicks(m_field, QStringLiteral("12"));
        for (auto [key, mods] : {std::pair{Qt::Key_Backspace, Qt::NoModifier},
                                 {Qt::Key_Delete, Qt::NoModifier},
                                 {Qt::Key_V, Qt::ControlModifier},
                                 {Qt::Key_X, Qt::ControlModifier},
                                 {Qt::Key_Z, Qt::ControlModifier}})
            QTest::keyClick(m_field, key, mods);
        QCOMPARE(m_field->text(), QStringLiteral("$9.00"));
        QTest::keyClick(m_field, Qt::Key_Home);
        // Selects the "$" from the start, which shows that caret moves and selection still work
        // and that Ctrl+C puts the selected part on the clipboard.
        QTest::keyClick(m_field, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(m_field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("$"));
        // The second number is a length: characters 1 and 2 are "9.".
        m_field->setSelection(1, 2); // in the middle
        QTest::keyClick(m_field, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("9."));
    }

    void the_mouse_places_the_caret_and_selects_words()
    {
        m_field->setText(QStringLiteral("12 34"));
        // Flush right: left of the text is its start.
        QTest::mouseClick(m_field, Qt::LeftButton, {}, QPoint(4, 9));
        QCOMPARE(m_field->cursorPosition(), 0);
        // The click before left the caret at 0. With Shift held, that stays the fixed end of the
        // selection and the click near the right edge moves the other end to 5.
        QTest::mouseClick(m_field, Qt::LeftButton, Qt::ShiftModifier, QPoint(m_field->width() - 3, 9));
        QCOMPARE(m_field->selectedText(), QStringLiteral("12 34"));
        const QRect four = m_field->characterRect(4);
        // An empty rectangle would have no inside to click on, and the clicks below would land
        // anywhere.
        QVERIFY(!four.isEmpty());
        QTest::mouseDClick(m_field, Qt::LeftButton, {}, four.center());
        QCOMPARE(m_field->selectedText(), QStringLiteral("34"));
        // A third click soon after selects it all.
        QTest::mouseClick(m_field, Qt::LeftButton, {}, four.center());
        QCOMPARE(m_field->selectedText(), QStringLiteral("12 34"));
        // A long word is one, however far it reaches.
        m_field->setText(QString(2000, QLatin1Char('7')) + QStringLiteral(" 1"));
        m_field->setCursorPosition(0);
        // Three pixels to the right of the caret is inside the first 7, not on the edge in front
        // of it.
        QTest::mouseDClick(m_field, Qt::LeftButton, {}, m_field->cursorRect().center() + QPoint(3, 0));
        QCOMPARE(m_field->selectedText(), QString(2000, QLatin1Char('7')));
    }

    // Typed at the start of a text a little wider than the field, the new
    // character shows whole, as a line edit scrolls to show it.
    void a_typed_character_shows_whole()
    {
        const QFontMetrics metrics(m_field->font());
        QString ones;
        // Stops at the first length that fills the field, so the text is wider than the field by
        // less than one digit, and the typed 0 makes it overflow further.
        while (metrics.horizontalAdvance(ones) < m_field->contentsRect().width())
            ones += QLatin1Char('1');
        m_field->setText(ones);
        QTest::keyClick(m_field, Qt::Key_Home);
        QTest::keyClicks(m_field, QStringLiteral("0"));
        const QRect zero = m_field->characterRect(0);
        // The rectangle covers only as much of the character as shows, so a 0 cut off at the left
        // edge comes out narrower. One pixel is allowed for rounding.
        QVERIFY2(zero.width() >= metrics.horizontalAdvance(QLatin1Char('0')) - 1,
                 qPrintable(QStringLiteral("the 0 shows %1 pixels").arg(zero.width())));
    }

    // A tab draws as a line edit draws it, wider than a space.
    void a_tab_is_drawn_as_a_tab()
    {
        m_field->setText(QStringLiteral("1\t2"));
        m_other->setText(QStringLiteral("1 2"));
        // Index 1 is the gap between the digits in both fields, so the two widths can be compared
        // directly.
        QVERIFY(m_field->characterRect(1).width() > m_other->characterRect(1).width());
    }

    void tabbing_in_selects_the_text()
    {
        m_other->setText(QStringLiteral("55"));
        m_field->setFocus();
        // The second field was created right after the first, which makes it the next one in the
        // tab order.
        QTest::keyClick(m_field, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), m_other);
        QCOMPARE(m_other->selectedText(), QStringLiteral("55"));
        // Placing the caret drops the selection.
        m_other->setCursorPosition(1);
        // The caret is set inside a selection that covered the whole text, so a position change
        // that kept the selection would be seen here.
        QVERIFY(!m_other->hasSelectedText());
        QCOMPARE(m_other->cursorPosition(), 1);
    }

    // The keys the field uses are its own while it has the focus; every
    // other key still reaches the window's shortcuts.
    void the_window_keeps_the_keys_the_field_does_not_use_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("field");
        QTest::newRow("ctrl+a selects in the field") << int(Qt::Key_A) << int(Qt::ControlModifier) << true;
        QTest::newRow("home moves in the field") << int(Qt::Key_Home) << int(Qt::NoModifier) << true;
        QTest::newRow("a digit types in the field") << int(Qt::Key_5) << int(Qt::NoModifier) << true;
        QTest::newRow("ctrl+p is the window's") << int(Qt::Key_P) << int(Qt::ControlModifier) << false;
        QTest::newRow("f2 is the window's") << int(Qt::Key_F2) << int(Qt::NoModifier) << false;
        QTest::newRow("alt+5 is the window's") << int(Qt::Key_5) << int(Qt::AltModifier) << false;
    }
    void the_window_keeps_the_keys_the_field_does_not_use()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, field);
        const auto mods = Qt::KeyboardModifiers(modifiers);
        // The window gets a shortcut on the very key under test. Qt first offers such a key to the
        // widget with the focus, and the shortcut fires only if that widget does not claim it.
        QShortcut shortcut(QKeySequence(QKeyCombination(mods, Qt::Key(key))), m_window.get());
        int fired = 0;
        connect(&shortcut, &QShortcut::activated, this, [&] { ++fired; });
        m_field->setText(QStringLiteral("12"));
        m_field->setFocus();
        QTest::keyClick(m_field, Qt::Key(key), mods);
        // A key of the field must leave the shortcut silent, and any other key must fire it
        // exactly once.
        QCOMPARE(fired, field ? 0 : 1);
    }

    void the_context_menu_speaks_malay()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        m_field->setText(QStringLiteral("12"));
        m_field->setSelection(0, 1); // not all: "Pilih Semua" is off when all is
        QStringList captions;
        // Runs in the menu's own event loop, once it is up.
        QTimer::singleShot(0, [&] {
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
        QCOMPARE(captions.join(", "), QStringLiteral("&Buat Asal (off), Buat S&emula (off), &Potong, &Salin, "
                                                     "&Tampal, &Hapus, Pilih Se&mua"));
    }

    // Each entry of the menu has a key of its own, which chooses it.
    void each_context_menu_key_chooses_its_entry_data()
    {
        QTest::addColumn<QChar>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("clipboard");
        // Before each: "12", then "3" typed and selected; "7" on the clipboard.
        QTest::newRow("B undoes") << QChar('B') << "12"
                                  << "7";
        QTest::newRow("P cuts") << QChar('P') << "12"
                                << "3";
        QTest::newRow("S copies") << QChar('S') << "123"
                                  << "3";
        // The pasted 7 takes the place of the selected 3.
        QTest::newRow("T pastes") << QChar('T') << "127"
                                  << "7";
        QTest::newRow("H deletes") << QChar('H') << "12"
                                   << "7";
        QTest::newRow("M selects all, then typing replaces it") << QChar('M') << "9"
                                                                << "7";
    }
    void each_context_menu_key_chooses_its_entry()
    {
        QFETCH(QChar, key);
        QFETCH(QString, text);
        QFETCH(QString, clipboard);
        m_field->setText(QStringLiteral("12"));
        // Typed and not set with setText, so that undo has a step to take back.
        QTest::keyClicks(m_field, QStringLiteral("3"));
        m_field->setSelection(2, 1);
        // Set just before the menu opens, so a 3 found on the clipboard afterwards can only come
        // from cut or copy.
        QGuiApplication::clipboard()->setText(QStringLiteral("7"));
        QTimer::singleShot(0, [&] {
            // The menu may be deleted while it handles the key, and a QPointer then turns null
            // where a plain pointer would dangle.
            QPointer<QWidget> menu = QApplication::activePopupWidget();
            if (!menu)
                return;
            QTest::keyClick(menu, key.toLatin1());
            if (menu && menu->isVisible())
                menu->close(); // the key chose nothing
        });
        QContextMenuEvent event(QContextMenuEvent::Keyboard, QPoint(5, 5), m_field->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(m_field, &event);
        // Selecting all changes neither text nor clipboard. The 9 makes it visible: it replaces
        // "123" as a whole, where with only the 3 selected it would give "129".
        if (key == QLatin1Char('M'))
            QTest::keyClicks(m_field, QStringLiteral("9"));
        QCOMPARE(m_field->text(), text);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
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
        QCOMPARE(a->textInterface()->text(0, -1), QStringLiteral("1234")); // -1: to the end
        QCOMPARE(a->textInterface()->text(2, -1), QStringLiteral("34"));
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

    // Every question a screen reader asks of the text (a character, word,
    // sentence, line or paragraph; before, at or after any offset) has the
    // answer a line edit gives, at once, but where there is no piece: there
    // it answers none at (-1, -1), as AT-SPI has it. Where a line edit's own
    // search never returns, the field still answers, with a piece of its
    // text.
    void a_screen_reader_gets_a_line_edits_answers_and_never_a_hang_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("an amount") << QStringLiteral("$300.00");
        QTest::newRow("a negative amount") << QStringLiteral("-$1,200.50");
        QTest::newRow("inner blanks") << QStringLiteral("12 34  5");
        QTest::newRow("empty") << QString();
        QTest::newRow("a single blank") << QStringLiteral(" ");
        QTest::newRow("sentences and a line feed") << QStringLiteral("Ada 1. Dua 2!\nTiga?");
        QTest::newRow("accents and an emoji") << QStringLiteral("1\u0301 2\U0001F600 3");
        const QString padding(5000, QLatin1Char('1'));
        QTest::newRow("10,000 characters") << padding + QStringLiteral(" 42 7. ") + padding;
        QString mixed;
        while (mixed.size() < 10000)
            mixed += QStringLiteral("RM 1,234.56 ada. ");
        QTest::newRow("10,000 characters of words") << mixed;
    }
    void a_screen_reader_gets_a_line_edits_answers_and_never_a_hang()
    {
        QFETCH(QString, text);
        QLineEdit plain;
        plain.setMaxLength(std::numeric_limits<int>::max());
        plain.setText(text);
        plain.setCursorPosition(int(text.size() / 2));
        m_field->setText(text);
        m_field->setCursorPosition(int(text.size() / 2));
        QAccessibleTextInterface *ours = QAccessible::queryAccessibleInterface(m_field)->textInterface();
        QAccessibleTextInterface *theirs = QAccessible::queryAccessibleInterface(&plain)->textInterface();
        const int n = int(text.size());
        const int max = std::numeric_limits<int>::max();
        const int min = std::numeric_limits<int>::min();
        using A = QAccessible;
        for (A::TextBoundaryType type : {A::CharBoundary, A::WordBoundary, A::SentenceBoundary, A::LineBoundary,
                                         A::ParagraphBoundary, A::NoBoundary}) {
            for (int offset : {min, -2, -1, 0, 1, n / 2, n / 2 + 3, n - 1, n, n + 1, max}) {
                for (int side : {0, 1, 2}) {
                    const auto ask = [&](QAccessibleTextInterface *t, int *start, int *end) {
                        return side == 0   ? t->textBeforeOffset(offset, type, start, end)
                               : side == 1 ? t->textAtOffset(offset, type, start, end)
                                           : t->textAfterOffset(offset, type, start, end);
                    };
                    const QByteArray where =
                        QStringLiteral("boundary %1, offset %2, side %3").arg(int(type)).arg(offset).arg(side).toUtf8();
                    int start = -9, end = -9;
                    const QString piece = ask(ours, &start, &end);
                    if (side == 1 && lineEditNeverAnswers(text, offset == -2 ? n / 2 : offset, type)) {
                        // Some piece of the text around the offset.
                        QVERIFY2(0 <= start && start <= end && end <= n, where);
                        QVERIFY2(piece == text.mid(start, end - start), where);
                        continue;
                    }
                    int qtStart = -9, qtEnd = -9;
                    QString expected = ask(theirs, &qtStart, &qtEnd);
                    if (qtStart < 0) { // nothing there: AT-SPI's answer, not a line edit's
                        expected.clear();
                        qtStart = qtEnd = -1;
                    }
                    QVERIFY2(piece == expected, where);
                    QVERIFY2(start == qtStart && end == qtEnd, where);
                }
            }
        }
    }

    // Edits from a screen reader stay inside the text: a range past the end
    // stops at it, one that is backwards or wholly outside changes nothing,
    // and no offset overflows.
    void a_screen_reader_edits_only_inside_the_text_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("deleted");
        QTest::addColumn<QString>("inserted");
        const int max = std::numeric_limits<int>::max();
        const int min = std::numeric_limits<int>::min();
        // Deleting from 1 to 2 takes the 2. The insertion uses only the start, so the x goes in
        // front of it.
        QTest::newRow("the middle") << 1 << 2 << "13"
                                    << "1x23";
        QTest::newRow("backwards, past the end") << 5 << 2 << "123"
                                                 << "123";
        // A deletion from -1 is cut down to start at 0 and takes the 1, while an insertion has no
        // range to cut down, and at -1 it does nothing.
        QTest::newRow("from before the start") << -1 << 1 << "23"
                                               << "123";
        QTest::newRow("everything there is") << min << max << ""
                                             << "123";
        // The end of the text is a valid place to insert, though there is nothing there to delete.
        QTest::newRow("at the end") << 3 << 3 << "123"
                                    << "123x";
        QTest::newRow("far past the end") << max << max << "123"
                                          << "123";
        QTest::newRow("far before the start") << min << min << "123"
                                              << "123";
    }
    void a_screen_reader_edits_only_inside_the_text()
    {
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, deleted);
        QFETCH(QString, inserted);
        QAccessibleEditableTextInterface *edit =
            QAccessible::queryAccessibleInterface(m_field)->editableTextInterface();
        m_field->setText(QStringLiteral("123"));
        edit->deleteText(start, end);
        QCOMPARE(m_field->text(), deleted);
        // The text is set anew before each of the three calls, so each is judged on "123" and not
        // on what the last one left.
        m_field->setText(QStringLiteral("123"));
        edit->insertText(start, QStringLiteral("x"));
        QCOMPARE(m_field->text(), inserted);
        m_field->setText(QStringLiteral("123"));
        QAccessible::queryAccessibleInterface(m_field)->textInterface()->setSelection(0, start, end);
        // Only the bounds are checked here. Which part a backwards or outside range selects is
        // left open.
        QVERIFY(m_field->selectionStart() >= 0 && m_field->selectionEnd() <= 3);
    }

    // An input method reads the text around the caret and where the caret
    // and the selection's other end stand in it, however far into a long
    // text they are.
    void an_input_method_reads_the_text_around_the_caret_data()
    {
        QTest::addColumn<int>("anchor");
        QTest::addColumn<int>("cursor");
        QTest::newRow("at the start") << 0 << 0;
        QTest::newRow("near the start") << 300 << 300;
        QTest::newRow("past 512 characters") << 1500 << 1500;
        QTest::newRow("at the end") << 3000 << 3000;
        QTest::newRow("a selection across the middle") << 1400 << 1600;
        QTest::newRow("a selection from far before") << 0 << 2000;
    }
    void an_input_method_reads_the_text_around_the_caret()
    {
        QFETCH(int, anchor);
        QFETCH(int, cursor);
        // No stretch of it is like another.
        QString text;
        for (int i = 0; text.size() < 3000; ++i)
            text += QString::number(i) + QLatin1Char(' ');
        text.truncate(3000);
        m_field->setText(text);
        m_field->setSelection(anchor, cursor - anchor);
        QCOMPARE(m_field->cursorPosition(), cursor);
        const QString around = m_field->inputMethodQuery(Qt::ImSurroundingText).toString();
        const int at = m_field->inputMethodQuery(Qt::ImCursorPosition).toInt();
        const int other = m_field->inputMethodQuery(Qt::ImAnchorPosition).toInt();
        QVERIFY(0 <= at && at <= around.size());
        QVERIFY(0 <= other && other <= around.size());
        // The caret stands where the text around it says.
        QVERIFY2(text.left(cursor).endsWith(around.left(at)), qPrintable(around.left(at).right(20)));
        QVERIFY2(text.mid(cursor).startsWith(around.mid(at)), qPrintable(around.mid(at).left(20)));
        QVERIFY(cursor == 0 || at > 0);
        QVERIFY(cursor == text.size() || at < around.size());
        // The other end too, where it lies within what is shown.
        const int shownFrom = cursor - at;
        if (anchor >= shownFrom && anchor <= shownFrom + around.size())
            QCOMPARE(other, anchor - shownFrom);
    }

    // An input method's replacement range may be anything; the field
    // replaces only what it holds, and a start before its text is its start,
    // as in a line edit.
    void an_input_method_replaces_only_inside_the_text_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("text");
        const int max = std::numeric_limits<int>::max();
        const int min = std::numeric_limits<int>::min();
        // The start counts from the caret, which is at 3. One back and one long is the last digit,
        // so the 9 replaces the 3.
        QTest::newRow("the last digit") << -1 << 1 << "129";
        QTest::newRow("at the far end") << max << max << "1239";
        // The start is pulled up to 0 and the length then covers all there is, without the sum of
        // the two overflowing.
        QTest::newRow("from far before") << min << max << "9";
        // The length counts from the start after it was pulled up to 0, so one character goes, the
        // 1. Counted from the given start, the range would end long before the text and remove
        // nothing.
        QTest::newRow("one character from far before") << min << 1 << "923";
    }
    void an_input_method_replaces_only_inside_the_text()
    {
        QFETCH(int, from);
        QFETCH(int, length);
        QFETCH(QString, text);
        m_field->setText(QStringLiteral("123"));
        QInputMethodEvent commit;
        commit.setCommitString(QStringLiteral("9"), from, length);
        QApplication::sendEvent(m_field, &commit);
        QCOMPARE(m_field->text(), text);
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
        // The last 40 characters end in "678905", which occurs nowhere else, so a field showing
        // any other stretch of the text gives a different picture.
        QTest::newRow("end of a megabyte") << big << int(Qt::Key_End) << big.right(40);
        QTest::newRow("start of a megabyte") << big << int(Qt::Key_Home) << big.left(40);
        QTest::newRow("end of a short text") << QStringLiteral("12") << int(Qt::Key_End) << QStringLiteral("12");
    }
    void a_long_text_shows_the_part_at_the_caret()
    {
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(QString, alike);
        // A blinking caret could be on in one picture and off in the other. The keys below still
        // arrive, as they are sent straight to each field.
        m_window->setFocus(); // no caret in either
        for (auto [field, t] : {std::pair{m_field, text}, std::pair{m_other, alike}}) {
            field->setText(t);
            // Both fields start from Home, so they come to the final key from the same side and
            // scroll alike.
            QTest::keyClick(field, Qt::Key_Home);
            QTest::keyClick(field, Qt::Key(key));
        }
        // Compares the two pictures pixel by pixel, which covers the position of the text as well
        // as its characters.
        QCOMPARE(m_field->grab().toImage(), m_other->grab().toImage());
    }

    // After a jump far into a long text the caret is in view, and the view
    // has moved no further than a line edit's: the caret at the edge it came
    // in by, the text it jumped over beside it.
    void a_far_jump_shows_the_caret_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        const int n = int(megabyteText().size());
        QTest::newRow("from the end to the middle") << n << n / 2;
        QTest::newRow("from the start to the middle") << 0 << n / 2;
        QTest::newRow("from the middle to near the end") << n / 2 << n - 100;
        QTest::newRow("from the middle to near the start") << n / 2 << 100;
    }
    void a_far_jump_shows_the_caret()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        m_field->setText(megabyteText());
        m_field->setCursorPosition(from);
        // Shown there first: the view moves once what happened is whole.
        QVERIFY(!m_field->cursorRect().isEmpty());
        m_field->setCursorPosition(to);
        const QRect caret = m_field->cursorRect();
        QVERIFY2(!caret.isEmpty() && m_field->contentsRect().contains(caret.center()),
                 qPrintable(QStringLiteral("caret at %1,%2").arg(caret.x()).arg(caret.y())));
        const bool forward = to > from;
        const int middle = m_field->contentsRect().center().x();
        QVERIFY2(forward ? caret.center().x() > middle : caret.center().x() < middle,
                 forward ? "not at the right edge after a jump forward" : "not at the left edge after a jump back");
    }

    // A click lands on the character under the mouse, wherever in a long
    // text the field has scrolled to.
    void a_click_in_a_long_text_lands_on_the_character_under_it_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("fromShownEnd"); // the character clicked, from the last one shown
        QTest::newRow("scrolled to the end of 200") << 200 << int(Qt::Key_End) << 3;
        QTest::newRow("scrolled to the end of 5,000") << 5000 << int(Qt::Key_End) << 5;
        QTest::newRow("the start of 5,000") << 5000 << int(Qt::Key_Home) << -1;
    }
    void a_click_in_a_long_text_lands_on_the_character_under_it()
    {
        QFETCH(int, length);
        QFETCH(int, key);
        QFETCH(int, fromShownEnd);
        QString text;
        for (int i = 0; text.size() < length; ++i)
            text += QString::number(i % 10);
        m_field->setText(text);
        m_field->setFocus();
        QTest::keyClick(m_field, Qt::Key(key));
        // At the end the last character shows at the right; at the start
        // the third is clicked.
        int target = 2;
        if (fromShownEnd >= 0) {
            const QRect last = m_field->characterRect(length - 1);
            QVERIFY(!last.isEmpty());
            QVERIFY2(m_field->contentsRect().contains(last) && last.left() > m_field->contentsRect().center().x(),
                     qPrintable(QString::number(last.left())));
            target = length - 1 - fromShownEnd;
        }
        const QRect box = m_field->characterRect(target);
        QVERIFY(!box.isEmpty() && m_field->contentsRect().contains(box.center()));
        QTest::mouseClick(m_field, Qt::LeftButton, {}, QPoint(box.left() + box.width() / 4, box.center().y()));
        QCOMPARE(m_field->cursorPosition(), target);
        QTest::mouseClick(m_field, Qt::LeftButton, {}, QPoint(box.right() - box.width() / 4, box.center().y()));
        QCOMPARE(m_field->cursorPosition(), target + 1);
    }

    // Either half of a letter with a combining accent puts the caret on its
    // side of it (Qt's own hit test sends the right half to the line's end).
    void a_click_on_an_accented_letter_lands_beside_it()
    {
        m_field->setText(QStringLiteral("12\u0301345"));
        const QRect box = m_field->characterRect(1);
        QVERIFY(!box.isEmpty() && m_field->contentsRect().contains(box.center()));
        QTest::mouseClick(m_field, Qt::LeftButton, {}, QPoint(box.left() + box.width() / 4, box.center().y()));
        QCOMPARE(m_field->cursorPosition(), 1);
        QTest::mouseClick(m_field, Qt::LeftButton, {}, QPoint(box.right() - box.width() / 4, box.center().y()));
        QCOMPARE(m_field->cursorPosition(), 3);
    }

    // X11's Ctrl+K (to the end) and Ctrl+U (the whole line) put what they
    // take in the clipboard, as a line edit does. Run on X11 only (ctest's
    // widget.amountfield_test.x11_keys; functions named x11s_ get no
    // offscreen entry): elsewhere these keys are not cuts.
    void x11s_cutting_keys_put_what_they_take_in_the_clipboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("at");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("taken");
        QTest::newRow("Ctrl+K from the middle") << int(Qt::Key_K) << 1 << "1"
                                                << "234";
        QTest::newRow("Ctrl+K at the start") << int(Qt::Key_K) << 0 << ""
                                             << "1234";
        QTest::newRow("Ctrl+U") << int(Qt::Key_U) << 2 << ""
                                << "1234";
    }
    void x11s_cutting_keys_put_what_they_take_in_the_clipboard()
    {
        if (!usesX11Keys())
            QSKIP("X11's keys only (ctest runs this as widget.amountfield_test.x11_keys)");
        QFETCH(int, key);
        QFETCH(int, at);
        QFETCH(QString, left);
        QFETCH(QString, taken);
        QApplication::clipboard()->setText(QStringLiteral("77"));
        m_field->setText(QStringLiteral("1234"));
        m_field->setFocus();
        m_field->setCursorPosition(at);
        QTest::keyClick(m_field, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(m_field->text(), left);
        QTRY_COMPARE(QApplication::clipboard()->text(), taken);
    }

    // Pasting a megabyte over a megabyte again and again keeps memory
    // bounded: the oldest undo steps go, the last ones still undo.
    void undo_keeps_a_bounded_history_of_big_pastes()
    {
        const auto residentKib = [] {
            QFile status(QStringLiteral("/proc/self/status"));
            if (!status.open(QIODevice::ReadOnly))
                return qint64(-1);
            for (const QByteArray &line : status.readAll().split('\n'))
                if (line.startsWith("VmRSS:"))
                    return line.mid(6).trimmed().split(' ').value(0).toLongLong();
            return qint64(-1);
        };
        const QString a(1 << 20, QLatin1Char('1'));
        const QString b(1 << 20, QLatin1Char('2'));
        m_field->setText(a);
        [[maybe_unused]] const qint64 before = residentKib();
        for (int i = 0; i < 100; ++i) {
            m_field->selectAll();
            m_field->insert(i % 2 ? a : b);
        }
        [[maybe_unused]] const qint64 after = residentKib();
        // Without a bound the history would hold 400 MiB here. (Under
        // AddressSanitizer freed memory is held back a while, so only the
        // plain build can tell.)
#if !defined(__SANITIZE_ADDRESS__)
        if (before > 0 && after > 0)
            QVERIFY2(after - before < 100 * 1024, qPrintable(QStringLiteral("%1 KiB more").arg(after - before)));
#endif
        m_field->undo();
        QCOMPARE(m_field->text(), b);
        m_field->undo();
        QCOMPARE(m_field->text(), a);
        // Typing is undone as ever.
        m_field->setText(QStringLiteral("1"));
        m_field->setCursorPosition(1);
        QTest::keyClicks(m_field, QStringLiteral("23"));
        m_field->undo();
        QCOMPARE(m_field->text(), QStringLiteral("1"));
    }

    // An edit that would make the text longer than the field holds is
    // refused whole, however it comes, and said once; the text, the caret
    // and the history stay as they were. One that reaches the bound
    // exactly is taken. (The caret stands at 10; a replacement takes the
    // two characters after it.)
    void an_edit_past_the_longest_text_is_refused_whole_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<qsizetype>("initial");
        QTest::addColumn<qsizetype>("added");
        QTest::addColumn<qsizetype>("length"); // what the edit would make
        const qsizetype max = AmountField::kMaxLength;
        for (const char *how : {"paste", "type", "commit", "drop", "screen reader insert"}) {
            QTest::addRow("%s a character past the bound", how)
                << QString::fromLatin1(how) << max << qsizetype(1) << max + 1;
            QTest::addRow("%s up to the bound", how) << QString::fromLatin1(how) << max - 4 << qsizetype(4) << max;
        }
        QTest::newRow("paste 40 MB") << "paste" << qsizetype(10) << (qsizetype(40) << 20) << (qsizetype(40) << 20) + 10;
        QTest::newRow("screen reader replace past the bound")
            << "screen reader replace" << max << qsizetype(3) << max + 1;
        QTest::newRow("screen reader replace up to the bound")
            << "screen reader replace" << max - 1 << qsizetype(3) << max;
        QTest::newRow("screen reader text past the bound")
            << "screen reader text" << qsizetype(10) << max + 1 << max + 1;
        QTest::newRow("screen reader text of the bound") << "screen reader text" << qsizetype(10) << max << max;
    }
    void an_edit_past_the_longest_text_is_refused_whole()
    {
        QFETCH(QString, how);
        QFETCH(qsizetype, initial);
        QFETCH(qsizetype, added);
        QFETCH(qsizetype, length);
        const QString before(initial, QLatin1Char('7'));
        const QString input(added, QLatin1Char('1'));
        // A step to undo.
        m_field->setText(before + QLatin1Char('8'));
        QTest::keyClick(m_field, Qt::Key_Backspace);
        m_field->setCursorPosition(10);
        QSignalSpy refused(m_field, &AmountField::editTooLong);
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(m_field);
        if (how == QLatin1String("paste")) {
            QGuiApplication::clipboard()->setText(input);
            QTest::keyClick(m_field, Qt::Key_V, Qt::ControlModifier);
        } else if (how == QLatin1String("type")) {
            QTest::keyClicks(m_field, input);
        } else if (how == QLatin1String("commit")) {
            QInputMethodEvent event(QString(), {});
            event.setCommitString(input);
            QApplication::sendEvent(m_field, &event);
        } else if (how == QLatin1String("drop")) {
            QMimeData data;
            data.setText(input);
            // Straight to the field: the application sends a drop only to
            // the widget that took the drag in.
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            static_cast<QObject *>(m_field)->event(&drop);
        } else if (how == QLatin1String("screen reader insert")) {
            reader->editableTextInterface()->insertText(10, input);
        } else if (how == QLatin1String("screen reader replace")) {
            reader->editableTextInterface()->replaceText(10, 12, input);
        } else {
            reader->setText(QAccessible::Value, input);
        }
        if (length > AmountField::kMaxLength) {
            QCOMPARE(refused.size(), 1);
            QCOMPARE(refused.front().front().value<qsizetype>(), length);
            QCOMPARE(m_field->text().size(), before.size());
            QVERIFY(m_field->text() == before);
            QCOMPARE(m_field->cursorPosition(), 10);
            QVERIFY(!m_field->hasSelectedText());
            m_field->undo();
            QVERIFY(m_field->text() == before + QLatin1Char('8'));
        } else {
            QCOMPARE(refused.size(), 0);
            QCOMPARE(m_field->text().size(), length);
        }
    }

    void edits_deep_in_a_megabyte_land_where_the_caret_is()
    {
        const QString big = megabyteText();
        m_field->setText(big);
        // The field holds a mebibyte at most: the end goes first.
        QTest::keyClick(m_field, Qt::Key_End);
        QTest::keyClick(m_field, Qt::Key_Backspace);
        QTest::keyClick(m_field, Qt::Key_Home);
        QTest::keyClicks(m_field, QStringLiteral("5"));
        QCOMPARE(m_field->text().size(), big.size());
        QVERIFY(m_field->text().startsWith(QStringLiteral("51234")));
        QVERIFY(m_field->text().endsWith(QStringLiteral("67890")));
        QTest::keyClick(m_field, Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(m_field, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(m_field->text(), big);
    }

    // What draws nothing never enters a field, but for the joiners,
    // selectors and tags of an emoji, however they come in: typed, pasted
    // or committed by an input method, into the text around them.
    void an_emoji_keeps_its_joiners_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("initial");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        const QString man = QStringLiteral("\U0001F468");
        const QString woman = QStringLiteral("\U0001F469");
        const QString joiner(QChar(0x200D));
        const QString family = man + joiner + woman;
        for (const QString how : {"type", "paste", "commit"}) {
            // Typed a code point at a time, the joiner comes before the
            // emoji it joins: it stands in no sequence yet, and goes.
            QTest::addRow("%s a family", qPrintable(how))
                << how << "5" << 1 << family << "5" + (how == "type" ? man + woman : family);
            QTest::addRow("%s a joiner between two emoji", qPrintable(how))
                << how << man + woman << 2 << joiner << family;
            QTest::addRow("%s a joiner between two digits", qPrintable(how)) << how << "12" << 1 << joiner << "12";
            QTest::addRow("%s a heart's selector", qPrintable(how))
                << how << QStringLiteral("\u2764") << 1 << QStringLiteral("\uFE0F") << QStringLiteral("\u2764\uFE0F");
            QTest::addRow("%s a selector after a digit", qPrintable(how))
                << how << "1" << 1 << QStringLiteral("\uFE0F") << "1";
        }
    }
    void an_emoji_keeps_its_joiners()
    {
        QFETCH(QString, how);
        QFETCH(QString, initial);
        QFETCH(int, caret);
        QFETCH(QString, input);
        QFETCH(QString, text);
        m_field->setText(initial);
        m_field->setCursorPosition(caret);
        if (how == QLatin1String("type")) {
            // One key a code point, as a keyboard gives them.
            for (const char32_t c : input.toUcs4()) {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUcs4(&c, 1));
                QApplication::sendEvent(m_field, &press);
            }
        } else if (how == QLatin1String("paste")) {
            QGuiApplication::clipboard()->setText(input);
            m_field->paste();
        } else {
            QInputMethodEvent event(QString(), {});
            event.setCommitString(input);
            QApplication::sendEvent(m_field, &event);
        }
        QCOMPARE(m_field->text(), text);
    }

    // Alt with a letter types nothing, as in the system's own text boxes
    // (a line edit types the letter): it is the window's, for a button's
    // Alt+letter. AltGr still types, as Ctrl+Alt (Windows) or as its own
    // modifier (X11).
    void alt_letters_are_the_windows_and_altgr_types_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("clicks");
        QTest::newRow("alt+k clicks its button") << int(Qt::Key_K) << int(Qt::AltModifier) << "k"
                                                 << "5000" << 1;
        QTest::newRow("alt+p, no button's, types nothing") << int(Qt::Key_P) << int(Qt::AltModifier) << "p"
                                                           << "5000" << 0;
        QTest::newRow("alt+shift+p types nothing") << int(Qt::Key_P) << int(Qt::AltModifier | Qt::ShiftModifier) << "P"
                                                   << "5000" << 0;
        QTest::newRow("alt+5 types nothing") << int(Qt::Key_5) << int(Qt::AltModifier) << "5"
                                             << "5000" << 0;
        QTest::newRow("altgr as ctrl+alt types") << int(Qt::Key_E) << int(Qt::ControlModifier | Qt::AltModifier)
                                                 << QStringLiteral("\u20AC") << QStringLiteral("5000\u20AC") << 0;
        QTest::newRow("altgr as its own modifier types") << int(Qt::Key_Q) << int(Qt::GroupSwitchModifier) << "@"
                                                         << "5000@" << 0;
        QTest::newRow("altgr with alt types") << int(Qt::Key_Q) << int(Qt::GroupSwitchModifier | Qt::AltModifier) << "@"
                                              << "5000@" << 0;
        // Ctrl, with Shift or not, types nothing either: the character a
        // layout gives for it ("!" for Ctrl+Shift+1) is no typing.
        QTest::newRow("ctrl+shift+1 types nothing")
            << int(Qt::Key_Exclam) << int(Qt::ControlModifier | Qt::ShiftModifier) << "!"
            << "5000" << 0;
        QTest::newRow("a plain letter types") << int(Qt::Key_K) << int(Qt::NoModifier) << "k"
                                              << "5000k" << 0;
    }
    void alt_letters_are_the_windows_and_altgr_types()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, clicks);
        auto *button = new QPushButton(QStringLiteral("&Kira"), m_window.get());
        button->setGeometry(10, 30, 60, 20);
        button->setFocusPolicy(Qt::NoFocus);
        button->show();
        int clicked = 0;
        connect(button, &QPushButton::clicked, this, [&] { ++clicked; });
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_field->setFocus();
        m_field->setText(QStringLiteral("5000"));
        QTest::sendKeyEvent(QTest::Click, m_field, Qt::Key(key), typed, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(m_field->text(), text);
        // A mnemonic holds the button down a moment, then clicks it.
        QCOMPARE(int(button->isDown()) + clicked, clicks);
        QTRY_COMPARE(clicked, clicks);
        QCOMPARE(m_field->text(), text);
    }
};

TELVORA_WIDGET_TEST_MAIN(AmountFieldTest)
#include "amountfield_test.moc"
