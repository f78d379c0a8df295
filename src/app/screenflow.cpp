// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "app/screenflow.h"

#include "base/authorcard.h"
#include "calculator/calculatorwindow.h"
#include "calculator/statement.h"
#include "language/translators.h"
#include "printing/printer.h"
#include "printing/printjobs.h"
#include "printing/printmessages.h"
#include "splash/splashwindow.h"
#include "thankyou/thankyouwindow.h"
#include "tips/tipwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDialog>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <utility>
#include <variant>

namespace telvora::app {
namespace {

bool isInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TouchCancel:
    case QEvent::TabletPress:
    case QEvent::TabletMove:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

// The windows' input while the calculator prints (the print lets the
// windows take their turns): "Keluar" takes it, by the mouse or the
// keyboard, and so does a box the print opens (its question); the rest is
// dropped, as a modal window drops the input of the windows it blocks. The
// close boxes are no input and work.
class ScreenFlow::LeaveOnlyWhilePrinting final : public QObject {
public:
    explicit LeaveOnlyWhilePrinting(QWidget *leave) : m_leave(leave)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~LeaveOnlyWhilePrinting() override { QCoreApplication::instance()->removeEventFilter(this); }
    Q_DISABLE_COPY_MOVE(LeaveOnlyWhilePrinting)

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (!isInput(event->type()))
            return false;
        // A press reaches a window before its widget: one not on "Keluar"
        // stops there, so that it moves no focus. The window's other events
        // reach their widgets, where they are sorted.
        if (receiver->isWindowType()) {
            const auto type = event->type();
            return (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick)
                   && !pressesLeave(static_cast<QWindow *>(receiver), static_cast<QMouseEvent *>(event));
        }
        if (!receiver->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(receiver);
        if (widget == m_leave || isBox(widget->window()))
            return false;
        // The keyboard reaches "Keluar" too: Tab and Shift+Tab move the
        // focus, and the keys of a focused "Keluar" go to it and on to its
        // window (Enter clicks the focused button).
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease
            || event->type() == QEvent::ShortcutOverride) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            return !(key == Qt::Key_Tab || key == Qt::Key_Backtab || (m_leave && m_leave->hasFocus()));
        }
        return true;
    }

private:
    // A box over the calculator (the print's question), or a modal one.
    bool isBox(const QWidget *top) const
    {
        if (top == QApplication::activeModalWidget())
            return true;
        return m_leave && top != m_leave->window() && top->parentWidget() == m_leave->window()
               && qobject_cast<const QDialog *>(top);
    }
    bool pressesLeave(const QWindow *window, const QMouseEvent *press) const
    {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            if (top->windowHandle() != window)
                continue;
            if (isBox(top))
                return true;
            const QWidget *target = top->childAt(press->position().toPoint());
            return m_leave && target && (target == m_leave || m_leave->isAncestorOf(target));
        }
        return false;
    }

    QPointer<QWidget> m_leave;
};

ScreenFlow::ScreenFlow(Services services)
    : m_services(std::move(services)), m_showTips(tips::startupSetting(m_services.settings, m_services.executableName))
{
    if (!m_services.printer)
        m_services.printer = [] { return printing::makeSystemPrinter(); };
    if (!m_services.pdfFile)
        m_services.pdfFile = [](const QString &path, const std::optional<QPageLayout> &paper) {
            return printing::makeSystemPrinter(path, paper);
        };
}

ScreenFlow::~ScreenFlow()
{
    // The windows are made without a parent, so they are deleted here. Deleting null does nothing,
    // which covers those never opened or already closed.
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
    // A retired window no longer counts, even while its object awaits deletion, because close()
    // clears the pointer first.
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
    if (m_showTips.value())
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
    // While the calculator prints, leaving it or closing it stops the print
    // and is done as soon as the print has returned (the window must outlive
    // the handler that prints).
    connect(window, &calculator::CalculatorWindow::leaveRequested, this, [this] {
        if (m_printing)
            stopPrint(AfterPrint::Leave);
        else
            leaveCalculator();
    });
    connect(window, &ui::TopLevelWindow::closedByUser, this, [this] {
        if (m_printing)
            stopPrint(AfterPrint::Close);
        else
            close(m_calculator);
    });
    connect(window, &calculator::CalculatorWindow::printStatementRequested, this, [this, window] {
        // A long statement the user has said yes to once is not asked about
        // again when it is kept as a PDF after the printer failed.
        bool agreed = false;
        printFrom(*window,
                  {[this, window, &agreed](printing::Printer &printer) {
                       const auto askFirst = [window, &agreed](int pages) {
                           agreed = agreed || printing::askToPrintPages(window, pages);
                           return agreed;
                       };
                       const auto stopped = [this] { return m_afterPrint != AfterPrint::Nothing; };
                       return printing::printStatement(
                           printer,
                           calculator::statementLines(window->texts(), base::kAuthorCard, language::translatedWords),
                           askFirst, stopped);
                   },
                   printing::messages::statementSentText(), printing::messages::statementPdfName(),
                   &printing::messages::statementSavedText});
    });
    connect(window, &calculator::CalculatorWindow::printWindowRequested, this, [this, window] {
        printFrom(*window, {[this, window](printing::Printer &printer) {
                                return printing::printWindowImage(
                                    printer, *window, [this] { return m_afterPrint != AfterPrint::Nothing; });
                            },
                            printing::messages::windowImageSentText(), printing::messages::windowImagePdfName(),
                            &printing::messages::windowImageSavedText});
    });
}

void ScreenFlow::printFrom(calculator::CalculatorWindow &window, const PrintJob &job)
{
    // One print at a time: a screen reader can press a button while the
    // windows are answering it during a print.
    if (m_printing)
        return;
    // Only a document that went is told as sent; one the user declined, or
    // one stopped as the program ends, goes quietly. A failure's box offers
    // a PDF file in its stead: the file the user then names (if any). A box
    // says itself; "Mencetak…" gives way to what it says (a screen reader
    // that asks later reads no news of an earlier print).
    struct Tell {
        calculator::CalculatorWindow &window;
        const PrintJob &job;
        std::optional<QPageLayout> &paper; // the failed printer's, for the file
        std::optional<QString> operator()(printing::PrintSent) const
        {
            window.announce(job.sentText);
            return std::nullopt;
        }
        std::optional<QString> operator()(const printing::PrintSaved &saved) const
        {
            // The box is read out as it comes up.
            const QString told = job.savedText(QDir::toNativeSeparators(saved.path));
            window.replaceAnnouncement(told);
            printing::showPdfSaved(&window, told);
            return std::nullopt;
        }
        std::optional<QString> operator()(printing::PrintDeclined) const
        {
            window.replaceAnnouncement(QString());
            return std::nullopt;
        }
        std::optional<QString> operator()(printing::PrintStopped) const
        {
            window.replaceAnnouncement(QString());
            return std::nullopt;
        }
        std::optional<QString> operator()(const printing::PrintFailure &failure) const
        {
            window.replaceAnnouncement(printing::messages::failureText(failure));
            paper = failure.paper;
            if (!printing::showPrintFailure(&window, failure))
                return std::nullopt;
            return printing::askPdfPath(&window, job.pdfName);
        }
    };
    auto outcome = runPrint(window, job, m_services.printer);
    std::optional<QPageLayout> paper;
    while (outcome) {
        const std::optional<QString> file = std::visit(Tell{window, job, paper}, *outcome);
        if (!file)
            return;
        outcome = runPrint(window, job, [this, path = *file, paper] { return m_services.pdfFile(path, paper); });
    }
}

std::optional<printing::PrintOutcome>
ScreenFlow::runPrint(calculator::CalculatorWindow &window, const PrintJob &job,
                     const std::function<std::unique_ptr<printing::Printer>()> &makePrinter)
{
    m_printing = true;
    m_afterPrint = AfterPrint::Nothing;
    // Heard and seen at once, however long the print takes to say more: the
    // news of the print before goes with it.
    window.announce(printing::messages::printingText());
    const printing::PrintOutcome outcome = [&] {
        const LeaveOnlyWhilePrinting gate(window.button(calculator::CalculatorWindow::Button::Leave));
        QGuiApplication::setOverrideCursor(QCursor(Qt::BusyCursor));
        const auto printer = makePrinter();
        auto ended = job.print(*printer);
        QGuiApplication::restoreOverrideCursor();
        return ended;
    }();
    m_printing = false;
    switch (std::exchange(m_afterPrint, AfterPrint::Nothing)) {
    case AfterPrint::Leave:
        leaveCalculator();
        return std::nullopt;
    case AfterPrint::Close:
        close(m_calculator);
        return std::nullopt;
    case AfterPrint::Nothing:
        break;
    }
    return outcome;
}

void ScreenFlow::stopPrint(AfterPrint after)
{
    m_afterPrint = after;
    // A question the print is asking goes unanswered: the print stops.
    if (m_calculator)
        for (QDialog *box : m_calculator->findChildren<QDialog *>(Qt::FindDirectChildrenOnly))
            if (box->isVisible())
                box->reject();
}

void ScreenFlow::openTips()
{
    if (m_tips)
        return;
    m_tips = new tips::TipWindow({m_showTips, m_services.programDirectory, m_toldAboutTips});
    connect(m_tips, &tips::TipWindow::dismissed, this, [this] { close(m_tips); });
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
    for (ui::TopLevel *window : std::initializer_list<ui::TopLevel *>{m_splash, m_calculator, m_tips, m_thankYou}) {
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
    // The pointer is cleared before retire() so that code run by it already sees the window as
    // gone.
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
    // Several closes within one handler share a single check.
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
