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
};

TELVORA_WIDGET_TEST_MAIN(AccessibleFieldTest)
#include "accessiblefield_test.moc"
