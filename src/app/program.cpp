// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "program.h"

#include "calculatorwindow.h"
#include "printer.h"
#include "printjobs.h"
#include "splashwindow.h"
#include "thankyouwindow.h"
#include "tipwindow.h"

namespace telvora {

namespace {
// Registers a factory per window under a fixed name, then moves through the program by loading,
// showing and unloading those names. The factories connect window signals back here: dismissed on
// the splash runs closeSplash(), leaveRequested on the calculator runs leaveCalculator(). Printing
// is handled inside the calculator's factory and changes no window.
const QString kSplash = QString::fromLatin1(SplashWindow::Name);
const QString kCalculator = QString::fromLatin1(CalculatorWindow::Name);
const QString kThankYou = QString::fromLatin1(ThankYouWindow::Name);
const QString kTips = QString::fromLatin1(TipWindow::Name);
} // namespace

Program::Program(Services services) : m_services(std::move(services))
{
    // Filled before defineForms(), so the print handlers call m_services.printer without testing
    // for an empty function.
    if (!m_services.printer)
        m_services.printer = [] { return makeSystemPrinter(); };
    defineForms();
}

void Program::defineForms()
{
    m_forms.define(kSplash, [this](Forms &forms) {
        auto window = std::make_unique<SplashWindow>(forms);
        QObject::connect(window.get(), &SplashWindow::dismissed, [this] { closeSplash(); });
        return window;
    });
    m_forms.define(kCalculator, [this](Forms &forms) {
        auto owned = std::make_unique<CalculatorWindow>(forms);
        CalculatorWindow *window = owned.get();
        QObject::connect(window, &CalculatorWindow::leaveRequested, [this] { leaveCalculator(); });
        // The raw pointer stays usable after ownership leaves with the returned unique_ptr: the
        // connection goes when its sender, this same window, is destroyed.
        QObject::connect(window, &CalculatorWindow::printStatementRequested, [this, window] {
            const auto printer = m_services.printer();
            if (auto failure = printing::printStatement(*printer, window->texts()))
                printing::showPrintFailure(window, *failure);
        });
        QObject::connect(window, &CalculatorWindow::printWindowRequested, [this, window] {
            const auto printer = m_services.printer();
            if (auto failure = printing::printWindowImage(*printer, *window))
                printing::showPrintFailure(window, *failure);
        });
        return owned;
    });
    // The flag's address is passed so that one told-already state spans tip windows. It is
    // declared before m_forms, so it is destroyed after it.
    m_forms.define(kTips, [this](Forms &forms) {
        return std::make_unique<TipWindow>(forms,
                                           TipWindow::Services{m_services.settings, m_services.programDirectory,
                                                               m_services.executableName, &m_toldSettingNotKept});
    });
    m_forms.define(kThankYou, [](Forms &forms) { return std::make_unique<ThankYouWindow>(forms); });
}

void Program::start()
{
    m_forms.show(kSplash);
}

void Program::closeSplash()
{
    // Both loads come before both shows, so the tip window (shown last)
    // comes up in front of the calculator.
    m_forms.unload(kSplash);
    m_forms.load(kCalculator);
    m_forms.load(kTips);
    m_forms.show(kCalculator);
    m_forms.show(kTips);
}

void Program::leaveCalculator()
{
    // The tip window is not touched here and may stay open beside the thank-you window.
    m_forms.unload(kCalculator);
    m_forms.load(kThankYou);
    m_forms.show(kThankYou);
}

} // namespace telvora
