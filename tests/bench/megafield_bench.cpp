// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

// The calculator with a one-megabyte field, timed as a user meets it: the
// paste, a key press at the end and at the start of the text until the
// field is painted again, the CPU the caret's blink costs, and "Kira" with
// its repaint. Run on the offscreen platform; prints one line a figure.
#include "calculator/calculatorwindow.h"
#include "field/amountfield.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyleHints>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void press(QWidget *w, Qt::Key key, const QString &text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent down(QEvent::KeyPress, key, mods, text);
    QApplication::sendEvent(w, &down);
    QKeyEvent up(QEvent::KeyRelease, key, mods, text);
    QApplication::sendEvent(w, &up);
}

// Milliseconds from a key press to the field painted again: the median and
// the slowest of some presses.
void keystrokes(const char *what, QWidget *field, int times)
{
    std::vector<double> ms;
    QElapsedTimer clock;
    for (int i = 0; i < times; ++i) {
        clock.start();
        press(field, Qt::Key_1, QStringLiteral("1"));
        field->repaint();
        ms.push_back(double(clock.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("keystroke %s: median %.2f ms, slowest %.2f ms (goal <= 20 ms)\n", what, ms[ms.size() / 2], ms.back());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    telvora::calculator::CalculatorWindow window;
    window.show();
    QCoreApplication::processEvents(); // on screen before the clock starts
    telvora::field::AmountField *field = window.field(telvora::calculator::Field::Salary);
    field->setFocus();
    field->clear();

    QString big;
    big.reserve(1 << 20);
    while (big.size() < (1 << 20) - 6)
        big += QStringLiteral("1234567890");
    big += QStringLiteral("678905");
    QApplication::clipboard()->setText(big);
    QElapsedTimer clock;
    clock.start();
    press(field, Qt::Key_V, {}, Qt::ControlModifier);
    field->repaint();
    std::printf("paste of 1 MB and repaint: %.2f ms\n", double(clock.nsecsElapsed()) / 1e6);

    clock.start();
    window.repaint();
    std::printf("window repaint: %.2f ms\n", double(clock.nsecsElapsed()) / 1e6);

    keystrokes("at the end", field, 50);
    press(field, Qt::Key_Home);
    keystrokes("at the start", field, 50);
    press(field, Qt::Key_End);
    field->repaint(); // shown at the end before the blinking is timed

    // The caret blinks for a few seconds with nothing else to do.
    const int seconds = 3;
    const double before = cpuMs();
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    QApplication::exec();
    const double blinks = seconds * 1000.0 / (QGuiApplication::styleHints()->cursorFlashTime() / 2.0);
    std::printf("blink: %.3f ms of CPU a blink (goal <= 1 ms)\n", (cpuMs() - before) / blinks);

    clock.start();
    window.button(telvora::calculator::CalculatorWindow::Button::Compute)->click();
    window.repaint();
    std::printf("Kira and repaint: %.2f ms (goal <= 100 ms)\n", double(clock.nsecsElapsed()) / 1e6);
    return 0;
}
