// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "app/screenflow.h"
#include "calculator/calculatorwindow.h"
#include "programfixture.h"
#include "settings/settingsstore.h"
#include "splash/splashwindow.h"
#include "thankyou/dragoutlinelabel.h"
#include "thankyou/thankyouwindow.h"
#include "tips/tipwindow.h"
#include "widgettest.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QRubberBand>
#include <QSignalSpy>

using namespace telvora;
using namespace telvora::app;
using namespace telvora::calculator;
using namespace telvora::splash;
using namespace telvora::thankyou;
using namespace telvora::ui;
using telvora::testing::TipsOff;

class ScreenFlowTest : public QObject {
    Q_OBJECT

private slots:
    void with_the_tips_off_no_tip_window_is_made_each_time()
    {
        TipsOff settings;
        const auto program = testing::makeProgram(settings);
        program->closeSplash();
        QVERIFY(!program->tips());
        program->closeSplash();
        QVERIFY(!program->tips());
        QCOMPARE(program->openCount(), 1); // the calculator, once
    }

    void each_window_exists_once_and_closing_stops_its_timers()
    {
        TipsOff settings;
        const auto program = testing::makeProgram(settings);
        program->setOnLastWindowGone([] {});
        program->closeSplash();
        CalculatorWindow *calculator = program->calculator();
        QVERIFY(calculator);
        program->closeSplash();
        QCOMPARE(program->calculator(), calculator);
        auto *timer = new QTimer(calculator);
        int ticks = 0;
        connect(timer, &QTimer::timeout, [&] { ++ticks; });
        timer->start(1);
        const QPointer<QTimer> watched(timer);
        program->leaveCalculator();
        QVERIFY(!timer->isActive());
        QCOMPARE(program->calculator(), nullptr);
        QTRY_VERIFY(!watched); // gone with its window, without a tick
        QCOMPARE(ticks, 0);
    }

    void the_program_ends_only_when_no_window_is_left()
    {
        TipsOff settings;
        const auto program = testing::makeProgram(settings);
        int ends = 0;
        program->setOnLastWindowGone([&] { ++ends; });
        program->start();
        // The splash closes and the calculator opens in the same handler: no gap.
        program->closeSplash();
        QCoreApplication::processEvents(); // the end check runs from the event loop
        QCOMPARE(ends, 0);
        program->calculator()->close(); // the close box
        QTRY_COMPARE(ends, 1);
        QCOMPARE(program->openCount(), 0);
    }

    void the_immediate_end_closes_every_window_and_runs_no_handler()
    {
        TipsOff settings;
        const auto program = testing::makeProgram(settings);
        int ends = 0;
        program->setOnLastWindowGone([&] { ++ends; });
        program->closeSplash();
        const QPointer<CalculatorWindow> calculator = program->calculator();
        program->leaveCalculator();
        const QPointer<thankyou::ThankYouWindow> thanks = program->thankYou();
        QVERIFY(thanks);
        program->end();
        QCOMPARE(program->openCount(), 0);
        QVERIFY(thanks->isRetired() && !thanks->isVisible());
        QTRY_VERIFY(!thanks && !calculator);
        QCoreApplication::processEvents();
        QCOMPARE(ends, 0); // the end was immediate; no last-window check ran
    }

    // The thank-you window's menu is told as a menu with its name, and the
    // keyboard goes between it and the picture: Tab either way, F10 to the
    // menu, Esc back; pressing the menu for a screen reader chooses it.
    void the_thank_you_menu_is_read_as_a_menu_on_the_keyboards_path()
    {
        ThankYouWindow window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        auto *bar = window.findChild<QMenuBar *>();
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(bar);
        QCOMPARE(read->role(), QAccessible::MenuBar);
        QCOMPARE(read->childCount(), 1);
        QAccessibleInterface *entry = read->child(0);
        QVERIFY(entry && entry->isValid());
        QCOMPARE(entry->role(), QAccessible::PopupMenu);
        QCOMPARE(entry->text(QAccessible::Name), QStringLiteral("Keluar"));
        QCOMPARE(read->indexOfChild(entry), 0);
        QCOMPARE(entry->parent(), read);
        QVERIFY(!entry->rect().isEmpty());

        QWidget *picture = window.findChild<QWidget *>(QStringLiteral("pictureArea"));
        QTRY_COMPARE(QApplication::focusWidget(), picture);
        QCOMPARE(QAccessible::queryAccessibleInterface(picture)->text(QAccessible::Name),
                 QStringLiteral("Sweet memory IPC"));
        const auto inMenu = [&] { return bar->hasFocus() && bar->activeAction() && entry->state().focused; };
        const std::pair<Qt::Key, bool> path[] = {{Qt::Key_Tab, true},     {Qt::Key_Tab, false},
                                                 {Qt::Key_F10, true},     {Qt::Key_Escape, false},
                                                 {Qt::Key_Backtab, true}, {Qt::Key_Backtab, false}};
        for (auto [key, menu] : path) {
            QTest::keyClick(QApplication::focusWidget(), key,
                            key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
            QVERIFY2(menu ? inMenu() : QApplication::focusWidget() == picture,
                     qPrintable(QKeySequence(key).toString()));
        }
        QSignalSpy ends(&window, &ThankYouWindow::endRequested);
        entry->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(ends.count(), 1);
    }

    void every_caption_of_every_window_fits_its_box_in_the_face_used()
    {
        // Wine's MS Sans Serif is the face the windows' boxes were sized for,
        // at 96 dpi; at other scales, and on Windows, its outline stand-in.
#if defined(Q_OS_WIN)
        const bool bitmapFace = false;
#else
        const bool bitmapFace = qApp->devicePixelRatio() == 1.0;
#endif
        const QString used = QFontInfo(fonts::defaultFont()).family();
        if (bitmapFace)
            QCOMPARE(used, QStringLiteral("MS Sans Serif"));
        else
            QVERIFY2(used == QStringLiteral("Tahoma") || used == QStringLiteral("Microsoft Sans Serif"),
                     qPrintable(used));
        testing::TipsOn settings;
        const auto program = testing::makeProgram(settings);
        program->setOnLastWindowGone([] {});
        program->start();                  // the version and title are set as it starts,
        QCoreApplication::processEvents(); // and the boxes fit them just after
        const QPointer<QWidget> splash = program->splash();
        QStringList record;
        for (int i = 0; i < 4; ++i) {
            QWidget *window = nullptr;
            switch (i) {
            case 0:
                window = splash;
                break;
            case 1:
                program->closeSplash();
                window = program->calculator();
                break;
            case 2:
                window = program->tips();
                break;
            default:
                program->leaveCalculator();
                window = program->thankYou();
            }
            QVERIFY(window);
            const QStringList misfits = testing::captionsThatDoNotFit(window, &record);
            if (qEnvironmentVariableIsSet("TELVORA_PRINT_CAPTIONS"))
                qInfo("%s", qPrintable(record.join(QLatin1Char('\n'))));
            QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QLatin1Char('\n'))));
        }
    }

    // Each window's pictures are compiled into its own room: the program
    // that links the rooms finds every one.
    void every_window_shows_its_own_pictures()
    {
        const auto pixmapOf = [](QWidget *window, const char *name) {
            const auto *label = window->findChild<QLabel *>(QString::fromLatin1(name));
            return label ? label->pixmap() : QPixmap();
        };
        testing::TipsOn settings;
        const auto program = testing::makeProgram(settings);
        program->setOnLastWindowGone([] {});
        program->start();
        QVERIFY(!pixmapOf(program->splash(), "leftLogo").isNull());
        program->closeSplash();
        QVERIFY(!program->calculator()->windowIcon().availableSizes().isEmpty());
        QCOMPARE(program->calculator()->cursor().shape(), Qt::BitmapCursor);
        QVERIFY(program->tips());
        QVERIFY(!program->tips()->windowIcon().availableSizes().isEmpty());
        QVERIFY(!pixmapOf(program->tips(), "tipImage").isNull());
        program->leaveCalculator();
        QCOMPARE(program->thankYou()->cursor().shape(), Qt::BitmapCursor);
    }

    void captions_are_drawn_at_the_screens_scale_and_weight_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("label");
        QTest::newRow("a word") << QString::fromLatin1(CalculatorWindow::Name) << QStringLiteral("salaryLabel");
        QTest::newRow("a hyphened word") << QString::fromLatin1(CalculatorWindow::Name)
                                         << QStringLiteral("childrenLabel");
        QTest::newRow("a capital word") << QString::fromLatin1(CalculatorWindow::Name)
                                        << QStringLiteral("totalIncomeLabel");
        QTest::newRow("a bold heading") << QString::fromLatin1(CalculatorWindow::Name)
                                        << QStringLiteral("incomeHeading");
        QTest::newRow("the long caption")
            << QString::fromLatin1(CalculatorWindow::Name) << QStringLiteral("paidByInstitutionLabel");
        QTest::newRow("large bold initials")
            << QString::fromLatin1(ThankYouWindow::Name) << QStringLiteral("initialsLabel");
    }

    // What a caption looks like at whatever scale the test runs (CTest runs
    // it at 1, 1.5 and 2): letters as tall as the scale makes them, no gap
    // inside a word as wide as a space, all of it inside the box, and bold
    // where the layout says bold.
    void captions_are_drawn_at_the_screens_scale_and_weight()
    {
        QFETCH(QString, window);
        QFETCH(QString, label);
        TipsOff settings;
        const auto program = testing::makeProgram(settings);
        if (window == QString::fromLatin1(ThankYouWindow::Name)) {
            program->closeSplash();
            program->leaveCalculator();
        } else {
            program->closeSplash();
        }
        QWidget *form = window == QString::fromLatin1(ThankYouWindow::Name)
                            ? static_cast<QWidget *>(program->thankYou())
                            : program->calculator();
        QVERIFY(form);
        auto *caption = form->findChild<QLabel *>(label);
        QVERIFY(caption);
        const QImage shown = caption->grab().toImage();
        const qreal scale = shown.devicePixelRatio();
        QCOMPARE(scale, qApp->devicePixelRatio());
        const testing::Ink ink = testing::inkOf(shown, shown.pixelColor(shown.width() - 1, shown.height() - 1));
        QVERIFY2(!ink.box.isEmpty(), qPrintable(label));
        const QFontMetricsF metrics(caption->font());
        // The ink of a line runs from the capitals' top to the descenders'
        // foot: most of the font's height, in device pixels.
        const qreal lineHeight = metrics.height() * scale;
        QVERIFY2(
            ink.box.height() >= 0.6 * lineHeight && ink.box.height() <= 1.5 * lineHeight * ink.lines,
            qPrintable(
                QStringLiteral("%1: ink %2 px high, a line %3 px").arg(label).arg(ink.box.height()).arg(lineHeight)));
        // Inside a word no gap reaches a space's width.
        const QString text = caption->text();
        if (!text.contains(QLatin1Char(' '))) {
            const qreal space = metrics.horizontalAdvance(QLatin1Char(' ')) * scale;
            QVERIFY2(ink.widestGap < space,
                     qPrintable(
                         QStringLiteral("%1: a gap of %2 px, a space is %3").arg(label).arg(ink.widestGap).arg(space)));
        }
        // Inside the box, and on one line where the box holds one.
        QVERIFY(QRect(QPoint(0, 0), shown.size()).contains(ink.box));
        if (caption->height() * scale < 2 * lineHeight)
            QCOMPARE(ink.lines, 1);
        // Bold draws heavier than the same text in regular.
        if (caption->font().bold()) {
            QFont regular = caption->font();
            regular.setBold(false);
            const int heavy = testing::inkOf(testing::drawnText(caption->font(), text, scale)).pixels;
            const int light = testing::inkOf(testing::drawnText(regular, text, scale)).pixels;
            QVERIFY2(heavy > 1.1 * light,
                     qPrintable(QStringLiteral("%1: %2 bold, %3 regular").arg(label).arg(heavy).arg(light)));
        }
    }

    void splash_shows_version_and_title_and_closes_once_on_any_trigger()
    {
        TipsOff settings;
        const auto program = testing::makeProgram(settings);
        int ends = 0;
        program->setOnLastWindowGone([&] { ++ends; });
        program->start();
        auto *splash = program->splash();
        QVERIFY(splash);
        QCOMPARE(splash->geometry(), QRect(206, 171, 420, 235));
        QCOMPARE(splash->findChild<QLabel *>(QStringLiteral("versionLabel"))->text(), QStringLiteral("Version 1.0.5"));
        QCOMPARE(splash->findChild<QLabel *>(QStringLiteral("titleLabel"))->text(), QStringLiteral("Telvora"));
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        // A screen reader reads it as a dialog named by the title and the
        // version (its caption stays empty).
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(splash);
        QVERIFY(read);
        QCOMPARE(read->role(), QAccessible::Dialog);
        QCOMPARE(read->text(QAccessible::Name), QStringLiteral("Telvora Version 1.0.5"));
        QVERIFY(splash->windowTitle().isEmpty());

        // A click on a label on the frame does nothing; on the frame it closes.
        auto *frame = splash->findChild<QWidget *>(QStringLiteral("splashFrame"));
        QTest::mouseClick(splash->findChild<QLabel *>(QStringLiteral("versionLabel")), Qt::LeftButton);
        QVERIFY(program->splash());
        const QPointer<QTimer> timer = splash->findChild<QTimer *>(QStringLiteral("closeTimer"));
        QVERIFY(timer && timer->isActive());
        QCOMPARE(timer->interval(), 1500); // the splash stands 1.5 s
        QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(20, 200));
        QVERIFY(!program->splash());
        QVERIFY(program->calculator());
        // The gone splash's timer stopped at once and goes with its window,
        // so the closing sequence cannot run a second time.
        QVERIFY(!timer || !timer->isActive());
        QTRY_VERIFY(!timer);
        QCOMPARE(program->openCount(), 1);
        QCOMPARE(ends, 0);
    }

    void splash_timer_opens_the_calculator()
    {
        TipsOff settings;
        const auto program = testing::makeProgram(settings);
        QElapsedTimer shown;
        shown.start();
        program->start();
        QTRY_VERIFY_WITH_TIMEOUT(program->calculator(), 30000);
        QVERIFY(!program->splash());
        // Never before its 1.5 s (later only as late as the machine is busy).
        QVERIFY2(shown.elapsed() >= 1500, qPrintable(QString::number(shown.elapsed())));
    }

    // The 1.5 s count from when the splash is on screen: a busy machine that
    // is slow to put it there (the window manager, the X server) shortens
    // nothing, where a count from start() ended it before it showed.
    void the_splash_stands_its_time_from_when_it_is_on_screen()
    {
        SplashWindow splash;
        QSignalSpy dismissed(&splash, &SplashWindow::dismissed);
        splash.start();
        // Asked for, not yet on screen, for longer than its time.
        QTest::qWait(SplashWindow::kTimerInterval + 300);
        QCOMPARE(dismissed.count(), 0);
        // One that never comes on screen still goes, later.
        const QPointer<QTimer> timer = splash.findChild<QTimer *>(QStringLiteral("closeTimer"));
        QVERIFY(timer && timer->isActive());
        QElapsedTimer shown;
        shown.start();
        splash.showInFront();
        QVERIFY(QTest::qWaitForWindowExposed(&splash));
        QTRY_COMPARE_WITH_TIMEOUT(dismissed.count(), 1, 30000);
        QVERIFY2(shown.elapsed() >= SplashWindow::kTimerInterval, qPrintable(QString::number(shown.elapsed())));
    }

    // With the tips on, the tip window comes up in front of the calculator
    // when the splash goes: it is the active window.
    void after_the_splash_the_tip_window_is_in_front()
    {
        testing::TipsOn settings;
        const auto program = testing::makeProgram(settings);
        program->setOnLastWindowGone([] {});
        program->start();
        program->closeSplash();
        QVERIFY(program->calculator() && program->tips());
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(program->tips()));
        QVERIFY(program->calculator()->isVisible());
    }

    void a_key_closes_the_splash_when_it_yields_a_character_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("closes");
        QTest::newRow("a") << int(Qt::Key_A) << 0 << true;
        QTest::newRow("5") << int(Qt::Key_5) << 0 << true;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << true;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << true;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << true;
        QTest::newRow("Tab") << int(Qt::Key_Tab) << 0 << true;
        QTest::newRow("Shift+Tab") << int(Qt::Key_Backtab) << int(Qt::ShiftModifier) << true;
        QTest::newRow("Ctrl+b") << int(Qt::Key_B) << int(Qt::ControlModifier) << true;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << false;
        QTest::newRow("Alt+a") << int(Qt::Key_A) << int(Qt::AltModifier) << false;
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << false;
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << false;
        QTest::newRow("Shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << false;
    }
    void a_key_closes_the_splash_when_it_yields_a_character()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, closes);
        TipsOff settings;
        const auto program = testing::makeProgram(settings);
        program->start();
        auto *splash = program->splash();
        QVERIFY(splash);
        QTest::keyClick(splash, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(program->splash() == nullptr, closes);
    }

    void leaving_replaces_the_calculator_with_the_thank_you_window()
    {
        TipsOff settings;
        const auto program = testing::makeProgram(settings);
        int ends = 0;
        program->setOnLastWindowGone([&] { ++ends; });
        program->closeSplash();
        program->leaveCalculator();
        QVERIFY(!program->calculator());
        thankyou::ThankYouWindow *thanks = program->thankYou();
        QVERIFY(thanks);
        QCOMPARE(thanks->windowTitle(), QStringLiteral("Terima Kasih"));
        QCOMPARE(thanks->findChild<QLabel *>(QStringLiteral("memoryLabel"))->text(), QStringLiteral("Sweet memory"));
        // Dragging the initials shows an outline and leaves the label in place.
        auto *initials = thanks->findChild<QLabel *>(QStringLiteral("initialsLabel"));
        const QRect before = initials->geometry();
        QTest::mousePress(initials, Qt::LeftButton, {}, QPoint(5, 5));
        auto *outline = static_cast<DragOutlineLabel *>(initials)->outline();
        QVERIFY(outline && outline->isVisible() && outline->isWindow());
        const QPoint start = outline->pos();
        // The outline follows the pointer beyond the window's edges.
        const QPoint far(-300, 400);
        QMouseEvent move(QEvent::MouseMove, QPointF(far), initials->mapToGlobal(QPointF(far)), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(initials, &move);
        QCOMPARE(outline->pos() - start, far - QPoint(5, 5));
        QVERIFY(!thanks->frameGeometry().intersects(outline->geometry()));
        // An outline only: a 1-pixel frame, nothing of the window inside it.
        const QRegion mask = outline->mask();
        QVERIFY(mask.contains(QPoint(0, 0)) && mask.contains(QPoint(outline->width() - 1, outline->height() / 2)));
        QVERIFY(!mask.contains(QPoint(1, 1)) && !mask.contains(outline->rect().center()));
        const QImage drawn = outline->grab().toImage();
        QVERIFY(drawn.pixelColor(0, 0) == Qt::black || drawn.pixelColor(1, 0) == Qt::black);
        QTest::mouseRelease(initials, Qt::LeftButton, {}, far);
        QVERIFY(!outline->isVisible());
        QCOMPARE(initials->geometry(), before);
        // What the picture leaves free under it is the window background.
        auto *picture = thanks->findChild<QWidget *>(QStringLiteral("pictureArea"));
        const QImage shown = picture->grab().toImage();
        QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() - 1), picture->palette().color(QPalette::Base));
        QCoreApplication::processEvents(); // the end check runs from the event loop
        QCOMPARE(ends, 0);
    }
};

TELVORA_WIDGET_TEST_MAIN(ScreenFlowTest)
#include "screenflow_test.moc"
