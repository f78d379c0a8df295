// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

// What a screen reader is told of an amount field through its text
// interface, as the AT-SPI bridge passes each answer on: the runs of text
// attributes, the pieces where there is nothing to give, and the boxes of
// characters scrolled out of view.
#include "field/amountfield.h"
#include "widgettest.h"

#include <QAccessible>

using namespace telvora;
using namespace telvora::field;

namespace {

// A mebibyte of digits: more than any stretch the field lays out.
QString megabyteText()
{
    QString text;
    text.reserve(1 << 20);
    while (text.size() < (1 << 20))
        text += QStringLiteral("1234567890");
    text.truncate(1 << 20);
    return text;
}

struct Piece {
    QString text;
    int start;
    int end;
    bool operator==(const Piece &) const = default;
};

char *toString(const Piece &p)
{
    return QTest::toString(QStringLiteral("\"%1\" (%2, %3)").arg(p.text.left(40)).arg(p.start).arg(p.end));
}

} // namespace

Q_DECLARE_METATYPE(Piece)

class AccessibleFieldTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> m_window;
    AmountField *m_field = nullptr;

    QAccessibleTextInterface *text() const { return QAccessible::queryAccessibleInterface(m_field)->textInterface(); }

private slots:
    void init()
    {
        m_window = std::make_unique<QWidget>();
        m_window->resize(140, 40);
        m_field = new AmountField(m_window.get());
        m_field->setGeometry(10, 10, 105, 19);
        m_window->show();
    }
    void cleanup() { m_window.reset(); }

    // The text is plain: at any offset one run covers it all, from 0 to its
    // length, with no attributes, so a screen reader that reads a line as
    // the runs it is told reads the whole figure, in one question.
    void one_run_of_attributes_covers_the_whole_text_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("a small amount") << QStringLiteral("$0.10");
        QTest::newRow("a negative amount") << QStringLiteral("-$99.50");
        QTest::newRow("empty") << QString();
        QTest::newRow("a mebibyte") << megabyteText();
    }
    void one_run_of_attributes_covers_the_whole_text()
    {
        QFETCH(QString, value);
        m_field->setText(value);
        const int length = int(value.size());
        for (int offset : {0, length / 2, length}) {
            int start = -9, end = -9;
            const QString attributes = text()->attributes(offset, &start, &end);
            const QByteArray where = QByteArray("at offset ") + QByteArray::number(offset);
            QVERIFY2(attributes.isEmpty(), where);
            QVERIFY2(start == 0 && end == length,
                     where + " the run is " + QByteArray::number(start) + ".." + QByteArray::number(end));
        }
    }

    // Before the first piece of its kind there is nothing: AT-SPI's answer
    // is no text at (-1, -1). Where a piece does stand before the offset it
    // is given whole.
    void the_piece_before_an_offset_is_none_where_there_is_none_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("boundary");
        QTest::addColumn<Piece>("expected");
        const Piece none{QString(), -1, -1};
        const int word = QAccessible::WordBoundary;
        const int sentence = QAccessible::SentenceBoundary;
        const int character = QAccessible::CharBoundary;
        QTest::newRow("word before 0") << QStringLiteral("$0.10") << 0 << word << none;
        QTest::newRow("word before 1, inside the first word") << QStringLiteral("100") << 1 << word << none;
        QTest::newRow("word before the last character") << QStringLiteral("100") << 2 << word << none;
        QTest::newRow("word before 1, after a sign")
            << QStringLiteral("$0.10") << 1 << word << Piece{QStringLiteral("$"), 0, 1};
        QTest::newRow("word before the end")
            << QStringLiteral("$0.10") << 5 << word << Piece{QStringLiteral("0.10"), 1, 5};
        QTest::newRow("word before the second word")
            << QStringLiteral("12 34") << 3 << word << Piece{QStringLiteral(" "), 2, 3};
        QTest::newRow("sentence before 0") << QStringLiteral("-$99.50") << 0 << sentence << none;
        QTest::newRow("sentence before 1") << QStringLiteral("-$99.50") << 1 << sentence << none;
        QTest::newRow("sentence before the last character") << QStringLiteral("-$99.50") << 6 << sentence << none;
        QTest::newRow("sentence before the end")
            << QStringLiteral("-$99.50") << 7 << sentence << Piece{QStringLiteral("-$99.50"), 0, 7};
        QTest::newRow("sentence before the second sentence")
            << QStringLiteral("Ada. Dua.") << 6 << sentence << Piece{QStringLiteral("Ada. "), 0, 5};
        QTest::newRow("character before 0") << QStringLiteral("$0.10") << 0 << character << none;
        QTest::newRow("character before 1")
            << QStringLiteral("$0.10") << 1 << character << Piece{QStringLiteral("$"), 0, 1};
        QTest::newRow("word before 1 of an empty text") << QString() << 1 << word << none;
        QTest::newRow("word before 1 of a mebibyte") << megabyteText() << 1 << word << none;
    }
    void the_piece_before_an_offset_is_none_where_there_is_none()
    {
        QFETCH(QString, value);
        QFETCH(int, offset);
        QFETCH(int, boundary);
        QFETCH(Piece, expected);
        m_field->setText(value);
        Piece got{QString(), -9, -9};
        got.text = text()->textBeforeOffset(offset, QAccessible::TextBoundaryType(boundary), &got.start, &got.end);
        QCOMPARE(got, expected);
    }

    // A character scrolled out of view has its box where it stands, outside
    // the field, not an empty one: every box in turn lies right after the
    // one before it, whether in view or not, from the first character to
    // the place after the last.
    void each_character_stands_where_it_is_in_view_or_not_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("atEnd");
        const QString amounts = QStringLiteral("-$99.50 ").repeated(40);
        QTest::newRow("the view at the end") << amounts << true;
        QTest::newRow("the view at the start") << amounts << false;
        QTest::newRow("a mebibyte, the view at the end") << megabyteText() << true;
    }
    void each_character_stands_where_it_is_in_view_or_not()
    {
        QFETCH(QString, value);
        QFETCH(bool, atEnd);
        m_field->setText(value);
        m_field->setCursorPosition(atEnd ? int(value.size()) : 0);
        const QRect field(m_field->mapToGlobal(QPoint(0, 0)), m_field->size());
        QAccessibleTextInterface *t = text();
        const int n = int(value.size());
        const QRect first = t->characterRect(0);
        const QRect last = t->characterRect(n - 1);
        if (atEnd)
            QVERIFY2(first.right() < field.left(), qPrintable(QStringLiteral("%1 %2").arg(first.x()).arg(field.x())));
        else
            QVERIFY2(last.left() > field.right(), qPrintable(QStringLiteral("%1 %2").arg(last.x()).arg(field.right())));
        QRect before = first;
        for (int i = 1; i <= n; ++i) {
            const QRect box = t->characterRect(i);
            // A pixel either way: boxes are rounded out to whole pixels.
            if (box.isEmpty() || std::abs(box.left() - (before.right() + 1)) > 1 || box.top() != first.top()
                || box.height() != first.height())
                QFAIL(qPrintable(QStringLiteral("the box of %1 is %2,%3 %4x%5 after %6,%7 %8x%9")
                                     .arg(i)
                                     .arg(box.x())
                                     .arg(box.y())
                                     .arg(box.width())
                                     .arg(box.height())
                                     .arg(before.x())
                                     .arg(before.y())
                                     .arg(before.width())
                                     .arg(before.height())));
            before = box;
        }
        // No character there: no box at all, not an empty one at the
        // field's corner, which a screen reader would take for a place.
        QCOMPARE(t->characterRect(n + 1), QRect());
        QCOMPARE(t->characterRect(-1), QRect());
    }
};

TELVORA_WIDGET_TEST_MAIN(AccessibleFieldTest)
#include "accessiblefield_test.moc"
