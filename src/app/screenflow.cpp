// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "app/screenflow.h"

#include "calculator/calculatorwindow.h"
#include "printing/printer.h"
#include "printing/printjobs.h"
#include "printing/printmessages.h"
#include "splash/splashwindow.h"
#include "thankyou/thankyouwindow.h"
#include "tips/tipwindow.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>

namespace telvora::app {

ScreenFlow::ScreenFlow(Services services) : m_services(std::move(services))
{
    if (!m_services.printer)
        m_services.printer = [] { return printing::makeSystemPrinter(); };
}

ScreenFlow::~ScreenFlow()
{
    delete m_splash.data();
    delete m_calculator.data();
    delete m_tips.data();
    delete m_thankYou.data();
}

splash::SplashWindow *ScreenFlow::splash() const
{
    return m_splash;
}
calculator::CalculatorWindow *ScreenFlow::calculator() const
{
    return m_calculator;
}
tips::TipWindow *ScreenFlow::tips() const
{
    return m_tips;
}
thankyou::ThankYouWindow *ScreenFlow::thankYou() const
{
    return m_thankYou;
}

int ScreenFlow::openCount() const
{
    return (m_splash ? 1 : 0) + (m_calculator ? 1 : 0) + (m_tips ? 1 : 0) + (m_thankYou ? 1 : 0);
}

void ScreenFlow::start()
{
    if (m_splash)
        return;
    m_splash = new splash::SplashWindow;
    connect(m_splash, &splash::SplashWindow::dismissed, this, &ScreenFlow::closeSplash);
    m_splash->start();
    m_splash->showInFront();
}

void ScreenFlow::closeSplash()
{
    close(m_splash);
    // Both windows are made before either shows, so the tip window (shown
    // last) comes up in front of the calculator.
    openCalculator();
    if (tips::TipWindow::shownAtStart({m_services.settings, m_services.programDirectory, m_services.executableName}))
        openTips();
    m_calculator->showInFront();
    if (m_tips)
        m_tips->showInFront();
}

void ScreenFlow::openCalculator()
{
    if (m_calculator)
        return;
    m_calculator = new calculator::CalculatorWindow;
    calculator::CalculatorWindow *window = m_calculator;
    connect(window, &calculator::CalculatorWindow::leaveRequested, this, &ScreenFlow::leaveCalculator);
    connect(window, &ui::TopLevelWindow::closedByUser, this, [this] { close(m_calculator); });
    connect(window, &calculator::CalculatorWindow::printStatementRequested, this, [this, window] {
        const auto printer = m_services.printer();
        // A statement the user chose not to send goes quietly, as a sent one
        // does; only the one sent is told as sent.
        bool declined = false;
        const auto askFirst = [window, &declined](int pages) {
            declined = !printing::askToPrintPages(window, pages);
            return !declined;
        };
        // The windows go on while the statement is laid out; the calculator
        // may be gone when it is done.
        const QPointer<calculator::CalculatorWindow> still(window);
        if (auto failure = printing::printStatement(*printer, window->texts(), askFirst))
            printing::showPrintFailure(window, *failure);
        else if (still && !declined)
            still->announce(printing::messages::statementSentText());
    });
    connect(window, &calculator::CalculatorWindow::printWindowRequested, this, [this, window] {
        const auto printer = m_services.printer();
        if (auto failure = printing::printWindowImage(*printer, *window))
            printing::showPrintFailure(window, *failure);
        else
            window->announce(printing::messages::windowImageSentText());
    });
}

void ScreenFlow::openTips()
{
    if (m_tips)
        return;
    m_tips = new tips::TipWindow({m_services.settings, m_services.programDirectory, m_services.executableName});
    tips::TipWindow *window = m_tips;
    connect(window, &tips::TipWindow::finished, this, [this] { close(m_tips); });
    connect(window, &tips::TipWindow::choiceNotKept, this, [this, window](const base::Failure &failure) {
        if (std::exchange(m_toldChoiceNotKept, true))
            return;
        window->tellChoiceNotKept(failure);
    });
}

void ScreenFlow::leaveCalculator()
{
    close(m_calculator);
    if (!m_thankYou) {
        m_thankYou = new thankyou::ThankYouWindow;
        connect(m_thankYou, &thankyou::ThankYouWindow::endRequested, this, &ScreenFlow::end);
        connect(m_thankYou, &ui::TopLevelWindow::closedByUser, this, [this] { close(m_thankYou); });
    }
    m_thankYou->showInFront();
}

void ScreenFlow::end()
{
    for (ui::TopLevelWindow *window :
         std::initializer_list<ui::TopLevelWindow *>{m_splash, m_calculator, m_tips, m_thankYou}) {
        if (window)
            window->retire(false);
    }
    m_splash = nullptr;
    m_calculator = nullptr;
    m_tips = nullptr;
    m_thankYou = nullptr;
    m_ended = true;
    QCoreApplication::exit(0);
}

template <typename Window> void ScreenFlow::close(QPointer<Window> &window)
{
    if (Window *w = window) {
        window = nullptr;
        w->retire(true);
    }
    scheduleEndCheck();
}

void ScreenFlow::scheduleEndCheck()
{
    // Checked from the event loop, not here: a handler that closes its own
    // window and then opens the next ones (the splash) leaves no gap.
    if (m_endCheckPending)
        return;
    m_endCheckPending = true;
    QTimer::singleShot(0, this, [this] {
        m_endCheckPending = false;
        if (m_ended || openCount() > 0)
            return;
        if (m_onLastGone)
            m_onLastGone();
        else
            QCoreApplication::quit();
    });
}

} // namespace telvora::app
