// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

// The calculator with a one-megabyte field: the time to set the text, to
// paint the window, and to run "Kira" and paint again (the line edit's own
// layout and paint dominate). Run on the offscreen platform.
#include "amountfield.h"
#include "calculatorwindow.h"
#include "forms.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    telvora::Forms forms;
    telvora::CalculatorWindow window(forms);
    window.show();
    QCoreApplication::processEvents(); // on screen before the clock starts
    QElapsedTimer clock;
    clock.start();
    window.field(telvora::calc::Field::Salary)->setText(QString(1 << 20, QLatin1Char('9')));
    const qint64 set = clock.restart();
    window.repaint();
    const qint64 painted = clock.restart();
    window.button(telvora::CalculatorWindow::Button::Compute)->click();
    window.repaint();
    const qint64 computed = clock.elapsed();
    std::printf("1 MB field: set %lld ms, paint %lld ms, Kira and paint %lld ms\n", static_cast<long long>(set),
                static_cast<long long>(painted), static_cast<long long>(computed));
    return 0;
}
