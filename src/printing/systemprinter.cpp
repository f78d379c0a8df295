// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "platform/platform.h"
#include "printing/pagelayout.h"
#include "printing/printer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <memory>
#include <utility>
#include <vector>

#if defined(TELVORA_HAVE_CUPS)
#include "printing/cupsqueue.h"

#include <QIODevice>
#include <QThread>
#endif

namespace telvora::printing {
namespace {

using Kind = PrintFailure::Kind;

// How a step of a print ended when it did not go well: the print's outcome,
// all but PrintSent and PrintSaved.
using Setback = std::variant<PrintDeclined, PrintStopped, PrintFailure>;

#if defined(Q_OS_WIN)
// Qt's Windows printing ends a document with EndPage and EndDoc and, when
// the spooler refuses the job there (a printer that rejects jobs, a
// spooler that cannot take it), only writes a warning and reports success.
// While a document is ended, that warning is caught and counted as the
// failure it is; every other message goes on to the handler before.
std::atomic<bool> g_documentRefused{false};
QtMessageHandler g_previousHandler = nullptr;

void catchEndFailure(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // (qErrnoWarning writes a critical message.)
    if ((type == QtWarningMsg || type == QtCriticalMsg)
        && (message.startsWith(QLatin1String("QWin32PrintEngine::end: EndDoc failed"))
            || message.startsWith(QLatin1String("QWin32PrintEngine::end: EndPage failed")))) {
        g_documentRefused = true;
        return;
    }
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

// Ends the painter's document; false when Windows refused it at its end.
bool endWindowsDocument(QPainter &painter)
{
    g_documentRefused = false;
    g_previousHandler = qInstallMessageHandler(catchEndFailure);
    const bool ended = painter.end();
    qInstallMessageHandler(g_previousHandler);
    g_previousHandler = nullptr;
    return ended && !g_documentRefused.exchange(false);
}
#endif

#if defined(TELVORA_HAVE_CUPS)
// How long the scheduler may take to name the default queue, and to take a
// document.
constexpr double kLookupSeconds = 5;
constexpr double kSubmitSeconds = 10;

// Runs `work` on a thread of its own while the windows go on painting and
// taking input, as they do while a document is laid out (the caller holds
// back what must wait, and can stop the print meanwhile: the stop is seen
// once the wait is over). When the program ends meanwhile (a termination
// signal) the wait ends at once and gives nothing; the thread is left to
// end with the process, so `work` holds copies of what it uses.
template <typename R, typename Work> std::optional<R> whileBusy(Work work)
{
    auto result = std::make_shared<std::optional<R>>();
    QEventLoop loop;
    QThread *thread = QThread::create([result, work = std::move(work)] { result->emplace(work()); });
    QObject::connect(thread, &QThread::finished, &loop, &QEventLoop::quit);
    thread->start();
    if (!platform::ending())
        loop.exec();
    if (platform::ending() && !thread->isFinished()) {
        platform::leaveWorkRunning();
        return std::nullopt;
    }
    thread->wait();
    delete thread;
    return std::move(*result);
}

// What the PDF writer has written and the queue not yet been sent: drawn
// pages go out a part at a time, so only about a part is ever held.
class PendingBytes final : public QIODevice {
public:
    bool isSequential() const override { return true; }
    qsizetype pending() const { return m_bytes.size(); }
    QByteArray take() { return std::exchange(m_bytes, QByteArray()); }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        m_bytes.append(data, static_cast<qsizetype>(size));
        return size;
    }

private:
    QByteArray m_bytes;
};

// A part's worth of the drawn document, sent at once.
constexpr qsizetype kPartBytes = qsizetype{1} << 20;
#endif

// The lines go on the pages as pagelayout.h says, measured in the printer
// font on the device.
//
// With CUPS the document is drawn as a PDF (QPdfWriter, which asks the print
// system nothing; the user's figures never touch the disk) and sent to the
// default queue as it is drawn, a part at a time, as one job through libcups
// off the GUI thread, so that a scheduler that refuses, dies
// or stops answering is reported within seconds; Qt's CUPS engine drops the
// submission's result and blocks while it waits. Elsewhere the document goes
// through Qt's native printing.
//
// A PDF file the user asked for is written through QSaveFile: it appears
// whole once the last page is drawn, or not at all, and a file of that name
// that was there stays as it was until then.
class SystemPrinter final : public Printer, private PageSink {
public:
    SystemPrinter(QString pdfFile, std::optional<QPageLayout> paper)
        : m_pdfFile(std::move(pdfFile)), m_paper(std::move(paper))
    {}
    ~SystemPrinter() override { abortDocument(); }
    Q_DISABLE_COPY_MOVE(SystemPrinter)

    PrintOutcome print(const PrintDocument &document) override
    {
        std::optional<Setback> setback;
        if (const auto *text = std::get_if<TextDocument>(&document)) {
            m_stopped = text->stopped;
            setback = printText(*text);
        } else {
            const auto &image = std::get<ImageDocument>(document);
            m_stopped = image.stopped;
            setback = printImage(image.image);
        }
        const bool stopped = m_stopSeen || platform::ending();
        m_stopped = nullptr;
        m_stopSeen = false;
        if (!setback && !m_pdfFile.isEmpty())
            return PrintSaved{m_pdfFile};
        if (!setback)
            return PrintSent{};
        abortDocument();
        // A failure once the program ends, or once the print's caller has
        // stopped it, is no one's news: the print was stopped.
        if (std::holds_alternative<PrintFailure>(*setback) && stopped)
            return PrintStopped{};
        if (auto *failure = std::get_if<PrintFailure>(&*setback); failure && !failure->paper)
            failure->paper = m_paper;
        return std::visit([](const auto &ending) { return PrintOutcome{ending}; }, *setback);
    }

private:
    // Each step gives nothing when it went well; a step that fails has
    // dropped the document.
    std::optional<Setback> printText(const TextDocument &document);
    // Lays the lines out on pages, drawing them or only counting the pages.
    std::optional<Setback> layOut(const std::vector<PrintLine> &lines, bool draw);
    void startPage() override;
    void draw(std::string_view text, double x, double y) override;
    bool keepGoing() override;
    std::optional<Setback> endDocument();
#if defined(TELVORA_HAVE_CUPS)
    // Sends the document drawn so far to its job once it is a part's worth,
    // or all of it; a failure has cancelled the job.
    std::optional<Setback> sendDrawn(bool all);
#endif
    void abortDocument();
    std::optional<Setback> printImage(const QImage &image);
    // The printer and its page, found but not yet drawn on.
    std::optional<Setback> openDevice();
    std::optional<Setback> beginPainting();
    void openPdf(std::unique_ptr<QPdfWriter> writer, const std::optional<QPageLayout> &layout);
    PrintFailure fail(Kind kind);
    bool deviceFailed() const
    {
        return (m_printer && m_printer->printerState() == QPrinter::Error)
               || (m_file && m_file->error() != QFileDevice::NoError);
    }
    // The file's failure, with the system's reason; drops the document.
    PrintFailure fileFailure();
    double advance(char32_t c);
    void release();
    // Whether the program ends or the document's caller has stopped it
    // (asked until it says so, then kept).
    bool stopRequested()
    {
        if (!m_stopSeen)
            m_stopSeen = platform::ending() || (m_stopped && m_stopped());
        return m_stopSeen;
    }

    QString m_pdfFile;
    // The page it prints on, once known: the queue's or the printer's, or
    // the file's as given (else the PDF writer's own).
    std::optional<QPageLayout> m_paper;
    std::unique_ptr<QSaveFile> m_file; // what the PDF is written to, when it goes to a file
    QString m_name;                    // the printer's name, for the messages
#if defined(TELVORA_HAVE_CUPS)
    std::optional<cups::Destination> m_queue; // where the document goes, when it goes to CUPS
    std::unique_ptr<PendingBytes> m_drawn;    // the PDF drawn for it, not yet sent
    std::shared_ptr<cups::Job> m_job;         // its job, once the pages are drawn
    std::optional<Setback> m_sendFailed;      // a part that did not go, met while drawing
    bool m_jobInUse = false;                  // a step of the job's left running as the program ends
#endif
    QFont m_font;                          // as the document sets it
    std::unique_ptr<QPrinter> m_printer;   // Qt's native printing
    std::unique_ptr<QPdfWriter> m_pdf;     // or a PDF file
    QPagedPaintDevice *m_device = nullptr; // the one of the two in use
    QPainter m_painter;
    bool m_drawing = false; // false while the pages are only counted
    int m_pages = 0;
    PageMetrics m_metrics; // in the device's pixels
    qreal m_ascent = 0;
    std::vector<double> m_advances; // each character's width of the first plane once measured, else -1
    QElapsedTimer m_sinceAnswered;
    std::function<bool()> m_stopped; // the document's, while it prints
    bool m_stopSeen = false;         // it said so
};

PrintFailure SystemPrinter::fail(Kind kind)
{
    abortDocument();
    return {kind, m_name};
}

PrintFailure SystemPrinter::fileFailure()
{
    PrintFailure failure{Kind::FileNotSaved, m_pdfFile, m_file ? m_file->errorString() : QString()};
    abortDocument();
    return failure;
}

void SystemPrinter::openPdf(std::unique_ptr<QPdfWriter> writer, const std::optional<QPageLayout> &layout)
{
    m_pdf = std::move(writer);
    m_pdf->setResolution(kPdfResolution);
    if (layout)
        m_pdf->setPageLayout(*layout);
    m_device = m_pdf.get();
}

std::optional<Setback> SystemPrinter::openDevice()
{
    if (m_device)
        return std::nullopt;
    if (!m_pdfFile.isEmpty()) {
        m_name = m_pdfFile;
        // Opened only once the pages are drawn: a long statement the user
        // declines leaves nothing behind.
        m_file = std::make_unique<QSaveFile>(m_pdfFile);
        openPdf(std::make_unique<QPdfWriter>(m_file.get()), m_paper);
    } else {
#if defined(TELVORA_HAVE_CUPS)
        const auto answer = whileBusy<std::variant<cups::Destination, PrintFailure>>(
            [] { return cups::findDefaultDestination(kLookupSeconds); });
        if (!answer)
            return PrintStopped{}; // nothing is printed
        if (const auto *failure = std::get_if<PrintFailure>(&*answer)) {
            abortDocument();
            return *failure;
        }
        if (stopRequested())
            return PrintStopped{};
        m_queue = std::get<cups::Destination>(*answer);
        m_paper = m_queue->layout;
        m_name = m_queue->name;
        m_drawn = std::make_unique<PendingBytes>();
        m_drawn->open(QIODevice::WriteOnly);
        openPdf(std::make_unique<QPdfWriter>(m_drawn.get()), m_queue->layout);
#else
        // Without a default printer Qt would quietly print to a PDF with no
        // file name.
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return fail(Kind::NoDefaultPrinter);
        m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        m_paper = m_printer->pageLayout();
        m_printer->setDocName(QStringLiteral("Telvora"));
        m_name = info.printerName();
        m_device = m_printer.get();
#endif
    }
    if (m_pdf)
        m_pdf->setTitle(QStringLiteral("Telvora"));
    const QFontMetricsF metrics(m_font, m_device);
    const QSizeF area = m_device->pageLayout().paintRectPixels(m_device->logicalDpiX()).size();
    m_metrics = {area.width(), area.height(), metrics.averageCharWidth(), metrics.lineSpacing()};
    m_ascent = metrics.ascent();
    m_advances.assign(std::size_t{0x10000}, -1);
    return std::nullopt;
}

std::optional<Setback> SystemPrinter::beginPainting()
{
    if (auto failure = openDevice())
        return failure;
    if (m_painter.isActive())
        return std::nullopt;
#if defined(TELVORA_HAVE_CUPS)
    if (m_queue && !m_job) {
        // No new job once the program is ending.
        if (platform::ending())
            return PrintStopped{};
        const cups::Destination queue = *m_queue;
        const auto started = whileBusy<std::variant<std::shared_ptr<cups::Job>, PrintFailure>>(
            [queue] { return cups::Job::start(queue, QStringLiteral("Telvora"), kSubmitSeconds); });
        if (!started)
            return PrintStopped{};
        if (const auto *failure = std::get_if<PrintFailure>(&*started)) {
            abortDocument();
            return *failure;
        }
        m_job = std::get<std::shared_ptr<cups::Job>>(*started);
        if (stopRequested())
            return PrintStopped{}; // the job is cancelled with the document
    }
#endif
    if (m_file && !m_file->isOpen() && !m_file->open(QIODevice::WriteOnly))
        return fileFailure();
    if (!m_painter.begin(m_device))
        return fail(Kind::CannotStart);
    m_painter.setFont(m_font);
    return std::nullopt;
}

// Lets the windows paint, take input and answer a screen reader while a
// long document is laid out; false once the program ends or the document's
// caller stops it.
bool SystemPrinter::keepGoing()
{
    if (!m_sinceAnswered.isValid() || m_sinceAnswered.hasExpired(40)) {
        QCoreApplication::processEvents();
        m_sinceAnswered.start();
        if (stopRequested())
            return false;
    }
#if defined(TELVORA_HAVE_CUPS)
    if (m_drawing) {
        m_sendFailed = sendDrawn(false);
        if (m_sendFailed)
            return false;
    }
#endif
    return !platform::ending() && !deviceFailed();
}

double SystemPrinter::advance(char32_t c)
{
    const auto measure = [&] { return QFontMetricsF(m_font, m_device).horizontalAdvance(QString::fromUcs4(&c, 1)); };
    if (c >= m_advances.size())
        return measure();
    double &width = m_advances[c];
    if (width < 0)
        width = measure();
    return width;
}

void SystemPrinter::startPage()
{
    if (m_drawing)
        m_device->newPage();
}

void SystemPrinter::draw(std::string_view text, double x, double y)
{
    if (m_drawing)
        m_painter.drawText(QPointF(x, y + m_ascent),
                           QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::optional<Setback> SystemPrinter::layOut(const std::vector<PrintLine> &lines, bool draw)
{
    m_drawing = draw;
    const auto pages = layOutPages(
        lines, m_metrics, [this](char32_t c) { return advance(c); }, *this);
    if (m_file && m_file->error() != QFileDevice::NoError)
        return fileFailure();
    if (deviceFailed())
        return fail(Kind::PrintingFailed);
#if defined(TELVORA_HAVE_CUPS)
    if (m_sendFailed) {
        auto setback = std::exchange(m_sendFailed, std::nullopt);
        abortDocument();
        return setback;
    }
#endif
    if (!pages)
        return PrintStopped{};
    m_pages = *pages;
    return std::nullopt;
}

std::optional<Setback> SystemPrinter::printText(const TextDocument &document)
{
    m_font.setFamily(document.fontName);
    m_font.setPointSize(document.points);
    // Each character stands where the sum of the widths before it says, as
    // the layout measured it: no pair of letters drawn closer.
    m_font.setKerning(false);
    // The pages are counted first, so that a document far longer than its
    // usual pages is sent only when the user wants it.
    std::optional<Setback> setback = openDevice();
    if (!setback)
        setback = layOut(document.lines, false);
    if (setback)
        return setback;
    if (document.sendPages && !document.sendPages(m_pages))
        return PrintDeclined{};
    setback = beginPainting();
    if (!setback)
        setback = layOut(document.lines, true);
    if (setback)
        return setback;
    return endDocument();
}

#if defined(TELVORA_HAVE_CUPS)
std::optional<Setback> SystemPrinter::sendDrawn(bool all)
{
    if (!m_job || !m_drawn || m_drawn->pending() == 0 || (!all && m_drawn->pending() < kPartBytes))
        return std::nullopt;
    const QByteArray part = m_drawn->take();
    const auto job = m_job;
    const auto sent = whileBusy<std::optional<PrintFailure>>([job, part] { return job->write(part, kSubmitSeconds); });
    if (!sent) {
        m_jobInUse = true;
        return PrintStopped{};
    }
    if (*sent) {
        m_job.reset(); // cancelled
        return **sent;
    }
    if (stopRequested())
        return PrintStopped{};
    return std::nullopt;
}
#endif

std::optional<Setback> SystemPrinter::endDocument()
{
    if (auto failure = beginPainting())
        return failure;
    const QString name = m_name;
#if defined(Q_OS_WIN)
    const bool ok = (m_printer ? endWindowsDocument(m_painter) : m_painter.end()) && !deviceFailed();
#else
    const bool ok = m_painter.end() && !deviceFailed();
#endif
    if (m_file) {
        m_pdf.reset(); // the document is complete
        if (!ok || !m_file->commit())
            return fileFailure();
        release();
        return std::nullopt;
    }
    if (!ok) {
        abortDocument();
        return PrintFailure{Kind::NotSent, name};
    }
#if defined(TELVORA_HAVE_CUPS)
    if (m_job) {
        m_pdf.reset(); // the document is complete
        if (auto setback = sendDrawn(true)) {
            abortDocument();
            return setback;
        }
        const auto job = m_job;
        const auto finished = whileBusy<std::optional<PrintFailure>>([job] { return job->finish(kSubmitSeconds); });
        if (!finished) {
            // The program ends while the scheduler has the end of the
            // document: it is cancelled all the same.
            m_jobInUse = true;
            return PrintStopped{};
        }
        m_job.reset();
        release(); // the document has gone to the queue, or is dropped
        if (*finished)
            return **finished;
        return std::nullopt;
    }
#endif
    release();
    return std::nullopt;
}

void SystemPrinter::abortDocument()
{
    if (m_painter.isActive()) {
        if (m_printer)
            m_printer->abort();
        m_painter.end();
    }
    // A PDF file is whole or not there: what was drawn of it goes.
    m_pdf.reset();
    if (m_file)
        m_file->cancelWriting();
#if defined(TELVORA_HAVE_CUPS)
    // A job begun is cancelled: nothing of it is printed. As the program
    // ends the cancel is waited for here; a step of the job's still running
    // keeps its connection, and the cancel goes over one of its own.
    if (const auto job = std::exchange(m_job, nullptr)) {
        if (std::exchange(m_jobInUse, false))
            cups::cancelJob(job->ticket(), cups::kCancelSeconds);
        else if (platform::ending())
            job->cancel(cups::kCancelSeconds);
        else
            whileBusy<bool>([job] { return job->cancel(cups::kCancelSeconds); });
    }
#endif
    release();
}

void SystemPrinter::release()
{
    m_device = nullptr;
    m_printer.reset();
    m_pdf.reset(); // before the file it writes to
    m_file.reset();
#if defined(TELVORA_HAVE_CUPS)
    m_queue.reset();
    m_job.reset();
    m_drawn.reset();
    m_sendFailed.reset();
#endif
}

std::optional<Setback> SystemPrinter::printImage(const QImage &image)
{
    if (auto failure = beginPainting())
        return failure;
    // The window at its size on screen: 96 pixels to the inch.
    const qreal scale = m_device->logicalDpiX() / 96.0;
    m_painter.drawImage(QRectF(0, 0, image.width() * scale, image.height() * scale), image);
    return endDocument();
}

} // namespace

std::unique_ptr<Printer> makeSystemPrinter(const QString &pdfFile, const std::optional<QPageLayout> &paper)
{
    return std::make_unique<SystemPrinter>(pdfFile, paper);
}

} // namespace telvora::printing
