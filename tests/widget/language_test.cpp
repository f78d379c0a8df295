// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "app/screenflow.h"
#include "field/amountfield.h"
#include "language/translators.h"
#include "programfixture.h"
#include "splash/splashwindow.h"
#include "thankyou/thankyouwindow.h"
#include "widgettest.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include <memory>

using namespace telvora;
using telvora::testing::TipsOff;

namespace {

// The captions of the field's context menu, as it shows them.
QStringList contextMenuOf(field::AmountField &field)
{
    QStringList captions;
    // Runs in the menu's own event loop, once it is up.
    QTimer::singleShot(0, [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *a : menu->actions())
            if (!a->isSeparator())
                captions << a->text();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&field, &event);
    return captions;
}

// What the splash and the thank-you window say.
QStringList wordsOfTheWindows()
{
    TipsOff settings;
    const auto program = testing::makeProgram(settings);
    program->setOnLastWindowGone([] {});
    program->start();
    QStringList words;
    words << program->splash()->findChild<QLabel *>(QStringLiteral("versionLabel"))->text();
    program->closeSplash();
    program->leaveCalculator();
    QWidget *thankYou = program->thankYou();
    words << thankYou->windowTitle();
    for (QAction *a : thankYou->findChild<QMenuBar *>()->actions())
        words << a->text();
    words << thankYou->findChild<QLabel *>(QStringLiteral("memoryLabel"))->text();
    return words;
}

} // namespace

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void the_windows_speak_the_language_chosen_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("words");
        QTest::newRow("Malay, the source") << "ms"
                                           << "Version 1.0.5 | Terima Kasih | Keluar | Sweet memory";
        QTest::newRow("English") << "en"
                                 << "Version 1.0.5 | Thank You | Exit | Sweet memory";
    }

    void the_windows_speak_the_language_chosen()
    {
        QFETCH(QString, code);
        QFETCH(QString, words);
        const language::Translators translators(code.toStdString());
        QVERIFY(translators.programTranslated());
        QCOMPARE(wordsOfTheWindows().join(QStringLiteral(" | ")), words);
    }

    void the_fields_menu_speaks_the_language_chosen_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("captions");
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

    // The translators go with their object: windows made after it are
    // Malay again.
    void the_language_ends_with_its_translators()
    {
        {
            const language::Translators english("en");
            QCOMPARE(wordsOfTheWindows().at(1), QStringLiteral("Thank You"));
        }
        QCOMPARE(wordsOfTheWindows().at(1), QStringLiteral("Terima Kasih"));
    }

    // A language the program has no words for leaves its words Malay.
    void a_language_without_words_is_malay()
    {
        const language::Translators unknown("xx");
        QVERIFY(!unknown.programTranslated());
        QCOMPARE(wordsOfTheWindows().at(1), QStringLiteral("Terima Kasih"));
    }
};

TELVORA_WIDGET_TEST_MAIN(LanguageTest)
#include "language_test.moc"
