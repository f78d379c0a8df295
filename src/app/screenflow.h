// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include "settings/setting.h"
#include "tips/startupsetting.h"

#include <QObject>
#include <QPageLayout>
#include <QPointer>
#include <QString>

#include "printing/printoutcome.h"

#include <functional>
#include <memory>
#include <optional>

namespace telvora::calculator {
class CalculatorWindow;
}
namespace telvora::printing {
class Printer;
}
namespace telvora::tips {
class TipWindow;
}
namespace telvora::ui {
class TopLevelWindow;
}
namespace telvora::splash {
class SplashWindow;
}
namespace telvora::thankyou {
class ThankYouWindow;
}
namespace telvora::app {

// The program's windows and how they follow one another: the splash, then
// the calculator with the tip window in front of it (when the tips are on),
// then the thank-you window. Each window exists at most once. A closed
// window runs no handler any more and is deleted once the running handler
// has returned; the program ends when no window is left, or at once on
// end().
class ScreenFlow final : public QObject {
    Q_OBJECT
public:
    struct Services {
        settings::SettingsStore &settings;
        // Makes the printer for one job; the system's default printer if unset.
        std::function<std::unique_ptr<printing::Printer>()> printer;
        QString programDirectory;
        QString executableName;
        // Makes the printer that keeps one job as the PDF file at the path
        // the user chose, on the paper of the printer that failed (where it
        // was known); the system's PDF writer if unset.
        std::function<std::unique_ptr<printing::Printer>(const QString &path, const std::optional<QPageLayout> &paper)>
            pdfFile = {};
    };

    explicit ScreenFlow(Services services);
    ~ScreenFlow() override;
    Q_DISABLE_COPY_MOVE(ScreenFlow)

    // The splash, with its timer running.
    void start();
    // The splash's closing sequence: the calculator, then the tip window.
    void closeSplash();
    // "Keluar" on the calculator: the thank-you window.
    void leaveCalculator();
    // The immediate end: every window goes, no handler runs, the program ends.
    void end();

    // The windows now open; null once closed or before they open.
    splash::SplashWindow *splash() const;
    calculator::CalculatorWindow *calculator() const;
    tips::TipWindow *tips() const;
    thankyou::ThankYouWindow *thankYou() const;
    int openCount() const;

    // Called once the last window is gone (default: quit the event loop).
    void setOnLastWindowGone(std::function<void()> callback) { m_onLastGone = std::move(callback); }

private:
    class LeaveOnlyWhilePrinting;
    enum class AfterPrint { Nothing, Leave, Close };
    // One of the calculator's prints, and how its outcome is told.
    struct PrintJob {
        std::function<printing::PrintOutcome(printing::Printer &)> print;
        QString sentText;                                      // to a screen reader, once sent
        QString pdfName;                                       // the name a PDF of it starts as
        std::function<QString(const QString &path)> savedText; // once kept as that file
    };

    void openCalculator();
    // Runs one print of the calculator's, then what the user asked of the
    // window meanwhile; else tells the print's outcome: a failure in a box
    // that offers to keep the document as a PDF file (and then keeps it so,
    // told the same way), a document sent as `sentText` to a screen reader,
    // a file saved in a box.
    void printFrom(calculator::CalculatorWindow &window, const PrintJob &job);
    // One run of the print on the printer made, under a busy pointer and
    // told to a screen reader as it begins; nothing when the window was
    // left or closed meanwhile (which is then done).
    std::optional<printing::PrintOutcome>
    runPrint(calculator::CalculatorWindow &window, const PrintJob &job,
             const std::function<std::unique_ptr<printing::Printer>()> &makePrinter);
    // "Keluar" or the close box during a print: the print stops, then the
    // window does `after`.
    void stopPrint(AfterPrint after);
    void openTips();
    // Retires an open window (closing it) and checks for the end.
    template <typename Window> void close(QPointer<Window> &window);
    void scheduleEndCheck();

    Services m_services;
    QPointer<splash::SplashWindow> m_splash;
    QPointer<calculator::CalculatorWindow> m_calculator;
    QPointer<tips::TipWindow> m_tips;
    QPointer<thankyou::ThankYouWindow> m_thankYou;
    settings::Setting<bool> m_showTips;
    tips::ToldThisRun m_toldAboutTips;
    bool m_endCheckPending = false;
    bool m_ended = false;
    bool m_printing = false;
    AfterPrint m_afterPrint = AfterPrint::Nothing;
    std::function<void()> m_onLastGone;
};

} // namespace telvora::app
