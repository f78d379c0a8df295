// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "printing/cupsqueue.h"

#include "printing/cupslibrary.h"

#include "platform/platform.h"

#include <QLibrary>
#include <QPageSize>
#include <QSizeF>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cups/cups.h>
#include <functional>
#include <memory>
#include <thread>

namespace telvora::printing::cups {
namespace {

using Kind = PrintFailure::Kind;

using Clock = std::chrono::steady_clock;

// How long a cancel the scheduler did not confirm in time is asked again.
constexpr double kFollowUpSeconds = 120;

std::atomic<const Library *> g_given{nullptr};

// Loaded once, by whichever thread asks first; never unloaded. A library
// given stands in for it.
const Library &lib()
{
    if (const Library *given = g_given.load())
        return *given;
    static const Library library = [] {
        Library l;
        static QLibrary file(QStringLiteral("cups"), 2);
        if (!file.load())
            return l;
        bool all = true;
#define TELVORA_CUPS_RESOLVE(name)                                                                                     \
    l.name = reinterpret_cast<decltype(&::name)>(file.resolve(#name));                                                 \
    all = all && l.name;
        TELVORA_CUPS_FUNCTIONS(TELVORA_CUPS_RESOLVE)
#undef TELVORA_CUPS_RESOLVE
        l.loaded = all;
        return l;
    }();
    return library;
}

// libcups calls this when a wait has seen no data for a while; 0 ends the
// wait with a time-out error.
int keepWaiting(http_t *, void *deadline)
{
    return Clock::now() < *static_cast<Clock::time_point *>(deadline) ? 1 : 0;
}

struct HttpClose {
    void operator()(http_t *http) const { lib().httpClose(http); }
};
struct DestFree {
    void operator()(cups_dest_t *dest) const { lib().cupsFreeDests(1, dest); }
};
struct InfoFree {
    void operator()(cups_dinfo_t *info) const { lib().cupsFreeDestInfo(info); }
};
using Http = std::unique_ptr<http_t, HttpClose>;
using Dest = std::unique_ptr<cups_dest_t, DestFree>;
using Info = std::unique_ptr<cups_dinfo_t, InfoFree>;

// libcups asks this for a password when the scheduler wants one; none is
// given, so the request fails at once (its own callback would wait for an
// answer on the terminal).
const char *noPassword(const char *, http_t *, const char *, const char *, void *)
{
    return nullptr;
}

// A connection to the scheduler whose every wait ends by the deadline.
Http connect(Clock::time_point &deadline)
{
    // The callback is kept per thread.
    lib().cupsSetPasswordCB2(noPassword, nullptr);
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    Http http(lib().httpConnect2(lib().cupsServer(), lib().ippPort(), nullptr, AF_UNSPEC, lib().cupsEncryption(), 1,
                                 static_cast<int>(std::max<long long>(left, 1)), nullptr));
    if (http)
        lib().httpSetTimeout(http.get(), 0.5, keepWaiting, &deadline);
    return http;
}

bool failed(ipp_status_t status)
{
    return status > IPP_STATUS_OK_CONFLICTING;
}

QString lastError()
{
    return QString::fromUtf8(lib().cupsLastErrorString());
}

// Why the last request failed: no answer in time (or none at all), or the
// scheduler's own word, as a failure of the given kind at `printer`.
PrintFailure requestFailure(PrintFailure::Kind kind, const QString &printer, Clock::time_point deadline)
{
    const ipp_status_t status = lib().cupsLastError();
    // The scheduler answers a document it cannot keep (its spool is full,
    // or the document passes its limit) with HTTP's "Request Entity Too
    // Large", which libcups gives as this status.
    if (status == IPP_STATUS_ERROR_REQUEST_VALUE)
        return {Kind::NoRoom, printer, lastError()};
    if (Clock::now() >= deadline || status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        return {Kind::PrintSystemSilent};
    if (status == IPP_STATUS_ERROR_NOT_AUTHENTICATED || status == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED)
        return {Kind::NeedsPassword};

    // libcups reports a broken connection as an internal error; a request
    // that failed without any error got no answer either.
    if (status == IPP_STATUS_ERROR_INTERNAL || !failed(status))
        return {Kind::ConnectionLost};
    return {kind, printer, lastError()};
}

std::optional<QPageLayout> defaultLayout(http_t *http, cups_dest_t *dest, cups_dinfo_t *info)
{
    cups_size_t size{};
    if (!info || !lib().cupsGetDestMediaDefault(http, dest, info, 0, &size) || size.width <= 0 || size.length <= 0)
        return std::nullopt;
    // libcups gives hundredths of millimetres.
    const QPageSize page(QSizeF(size.width / 100.0, size.length / 100.0), QPageSize::Millimeter, QString(),
                         QPageSize::FuzzyMatch);
    const QMarginsF margins(size.left / 100.0, size.top / 100.0, size.right / 100.0, size.bottom / 100.0);
    return QPageLayout(page, QPageLayout::Portrait, margins, QPageLayout::Millimeter);
}

} // namespace

void useLibrary(const Library *library)
{
    g_given = library;
}

// The destination and its details as the scheduler gave them; they hold no
// connection, so a later one can use them. Asking again by name is avoided:
// libcups falls back to a search with waits of its own when that fails.
struct QueueAnswer {
    Dest dest;
    Info info;
};

std::variant<Destination, PrintFailure> findDefaultDestination(double seconds)
{
    auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    if (!lib().loaded)
        return PrintFailure{Kind::NoPrintLibrary};
    const Http http = connect(deadline);
    if (!http)
        return PrintFailure{Kind::PrintSystemSilent};
    Dest dest(lib().cupsGetNamedDest(http.get(), nullptr, nullptr));
    if (!dest) {
        // Only an answer that names no default means there is none.
        const ipp_status_t status = lib().cupsLastError();
        if (Clock::now() < deadline && (!failed(status) || status == IPP_STATUS_ERROR_NOT_FOUND))
            return PrintFailure{Kind::NoDefaultPrinter};
        return requestFailure(Kind::DefaultNotNamed, QString(), deadline);
    }
    Info info(lib().cupsCopyDestInfo(http.get(), dest.get()));
    if (!info)
        return requestFailure(Kind::DefaultNotDescribed, QString(), deadline);
    const QString name = QString::fromUtf8(dest->name);
    auto layout = defaultLayout(http.get(), dest.get(), info.get());
    return Destination{name, std::move(layout),
                       std::make_shared<const QueueAnswer>(QueueAnswer{std::move(dest), std::move(info)})};
}

namespace {

// The queue's own address for the scheduler, as lp and cancel give it:
// whatever host the connection goes to, the scheduler reads only the path.
QByteArray queueUri(const QString &queue)
{
    char uri[1024];
    lib().httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", lib().ippPort(),
                           "/printers/%s", queue.toUtf8().constData());
    return QByteArray(uri);
}

// Sends `request` (taken over) to the scheduler and gives its answer's
// status; an error status when no answer came.
ipp_status_t ask(http_t *http, ipp_t *request, const char *resource, ipp_t **answer = nullptr)
{
    ipp_t *got = lib().cupsDoRequest(http, request, resource);
    const ipp_status_t status = got ? lib().ippGetStatusCode(got) : lib().cupsLastError();
    if (answer)
        *answer = got;
    else
        lib().ippDelete(got);
    return got || failed(status) ? status : IPP_STATUS_ERROR_INTERNAL;
}

// A request about one job of the queue's, from this user.
ipp_t *jobRequest(ipp_op_t operation, const JobTicket &job)
{
    ipp_t *request = lib().ippNewRequest(operation);
    lib().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                       queueUri(job.queue).constData());
    lib().ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job.id);
    lib().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, lib().cupsUser());
    return request;
}

// The job's state as the scheduler tells it; 0 when it did not.
int jobState(http_t *http, const JobTicket &job)
{
    ipp_t *request = jobRequest(IPP_OP_GET_JOB_ATTRIBUTES, job);
    lib().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "job-state");
    ipp_t *answer = nullptr;
    const ipp_status_t status = ask(http, request, "/jobs/", &answer);
    ipp_attribute_t *state = answer ? lib().ippFindAttribute(answer, "job-state", IPP_TAG_ENUM) : nullptr;
    const int value = state && !failed(status) ? lib().ippGetInteger(state, 0) : 0;
    lib().ippDelete(answer);
    return value;
}

} // namespace

bool cancelJob(const JobTicket &job, double seconds, const std::function<void()> &dropDocument)
{
    if (!lib().loaded || job.id <= 0) {
        if (dropDocument)
            dropDocument();
        return false;
    }
    auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    // A connection of its own: the job's may be in the middle of its
    // document, and libcups would close that one to send another request
    // on it.
    const Http http = connect(deadline);
    if (http)
        ask(http.get(), jobRequest(IPP_OP_CANCEL_JOB, job), "/jobs/");
    // Only now does the document's connection go: the scheduler may take
    // the end of a connection for the end of the document, and a document
    // that arrives for a job cancelled brings the job back (held, as this
    // program makes its jobs). Once it is gone, the cancel is checked and
    // said again until the job stays cancelled.
    if (dropDocument)
        dropDocument();
    if (!http)
        return false;
    while (Clock::now() < deadline) {
        switch (jobState(http.get(), job)) {
        case IPP_JSTATE_CANCELED:
        case IPP_JSTATE_ABORTED:
            return true;
        case IPP_JSTATE_PENDING:
        case IPP_JSTATE_HELD:
        case IPP_JSTATE_PROCESSING:
        case IPP_JSTATE_STOPPED:
            ask(http.get(), jobRequest(IPP_OP_CANCEL_JOB, job), "/jobs/");
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            break;
        default: // printed, or no answer
            return false;
        }
    }
    return false;
}

struct Job::State {
    std::shared_ptr<const QueueAnswer> answer;
    JobTicket ticket;
    Clock::time_point deadline; // of the call under way; the connection's waits end by it
    Http http;
    bool open = false; // begun, neither ended nor cancelled

    // Each call's waits, on the thread it runs on.
    void allow(double seconds)
    {
        lib().cupsSetPasswordCB2(noPassword, nullptr);
        deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }
    // Cancels the job and drops its connection: true when the scheduler
    // confirmed the cancel.
    bool cancel(double seconds)
    {
        open = false;
        if (cancelJob(ticket, seconds, [this] { http.reset(); }))
            return true;
        // Not confirmed in time (the scheduler stopped, or a line that holds
        // the requests): asked again, off every thread of the program's, for
        // as long as the program runs, so that the held job does not stay.
        platform::beginWorkToFinish();
        std::thread([job = ticket] {
            cancelJob(job, kFollowUpSeconds);
            platform::endWorkToFinish();
        }).detach();
        platform::leaveWorkRunning();
        return false;
    }
    PrintFailure failedAndCancelled(PrintFailure failure)
    {
        if (failure.printer.isEmpty())
            failure.printer = ticket.queue; // the queue to look at
        failure.job = cancel(kCancelSeconds) ? PrintFailure::Job::Cancelled : PrintFailure::Job::MayStillPrint;
        return failure;
    }
};

Job::Job() : m_state(std::make_unique<State>()) {}
Job::~Job() = default;

std::variant<std::shared_ptr<Job>, PrintFailure> Job::start(const Destination &destination, const QString &title,
                                                            double seconds)
{
    if (!lib().loaded)
        return PrintFailure{Kind::NoPrintLibrary};
    std::shared_ptr<Job> job(new Job);
    State &s = *job->m_state;
    s.answer = destination.answer;
    s.ticket.queue = destination.name;
    s.allow(seconds);
    s.http = connect(s.deadline);
    if (!s.http)
        return PrintFailure{Kind::PrintSystemSilent};
    cups_dest_t *dest = s.answer->dest.get();
    cups_dinfo_t *info = s.answer->info.get();
    const QByteArray jobTitle = title.toUtf8();
    // Held until the whole document is there: a document cut short (the
    // program stopped or ended, the connection broke) never prints, whatever
    // the scheduler makes of it.
    char holdName[] = "job-hold-until";
    char holdValue[] = "indefinite";
    cups_option_t hold{holdName, holdValue};
    if (failed(lib().cupsCreateDestJob(s.http.get(), dest, info, &s.ticket.id, jobTitle.constData(), 1, &hold))
        || s.ticket.id <= 0)
        return requestFailure(Kind::Refused, s.ticket.queue, s.deadline);
    if (lib().cupsStartDestDocument(s.http.get(), dest, info, s.ticket.id, jobTitle.constData(), CUPS_FORMAT_PDF, 0,
                                    nullptr, 1)
        != HTTP_STATUS_CONTINUE)
        return s.failedAndCancelled(requestFailure(Kind::NotSent, s.ticket.queue, s.deadline));
    s.open = true;
    return job;
}

JobTicket Job::ticket() const
{
    return m_state->ticket;
}

std::optional<PrintFailure> Job::write(const QByteArray &part, double seconds)
{
    State &s = *m_state;
    if (!s.open)
        return PrintFailure{Kind::NotSent, s.ticket.queue};
    s.allow(seconds);
    constexpr qsizetype kChunk = qsizetype{64} * 1024;
    for (qsizetype at = 0; at < part.size(); at += kChunk) {
        const auto n = static_cast<size_t>(std::min(kChunk, part.size() - at));
        const http_status_t status = lib().cupsWriteRequestData(s.http.get(), part.constData() + at, n);
        if (status == HTTP_STATUS_CONTINUE)
            continue;
        // A scheduler that cannot keep the document answers before it
        // closes; a write that failed first may still find that answer.
        if (status == HTTP_STATUS_REQUEST_TOO_LARGE
            || (status == HTTP_STATUS_ERROR && lib().httpUpdate(s.http.get()) == HTTP_STATUS_REQUEST_TOO_LARGE))
            return s.failedAndCancelled({Kind::NoRoom, s.ticket.queue, QStringLiteral("Request Entity Too Large")});
        return s.failedAndCancelled(requestFailure(Kind::NotSent, s.ticket.queue, s.deadline));
    }
    return std::nullopt;
}

std::optional<PrintFailure> Job::finish(double seconds)
{
    State &s = *m_state;
    if (!s.open)
        return PrintFailure{Kind::NotSent, s.ticket.queue};
    s.allow(seconds);
    // The end of the document and the scheduler's answer to it, read here:
    // libcups's cupsFinishDestDocument() takes an answer that never came
    // (the wait timed out) for success, its last error still that of the
    // request before.
    const QByteArray resource = QByteArray("/printers/") + s.answer->dest->name;
    ipp_t *answer = lib().cupsGetResponse(s.http.get(), resource.constData());
    if (!answer) {
        if (lib().httpGetStatus(s.http.get()) == HTTP_STATUS_REQUEST_TOO_LARGE)
            return s.failedAndCancelled({Kind::NoRoom, s.ticket.queue, QStringLiteral("Request Entity Too Large")});
        return s.failedAndCancelled(requestFailure(Kind::NotSent, s.ticket.queue, s.deadline));
    }
    const ipp_status_t status = lib().ippGetStatusCode(answer);
    lib().ippDelete(answer);
    if (failed(status))
        return s.failedAndCancelled(requestFailure(Kind::NotSent, s.ticket.queue, s.deadline));
    // The whole document is there: the job may print.
    if (failed(ask(s.http.get(), jobRequest(IPP_OP_RELEASE_JOB, s.ticket), "/jobs/")))
        return s.failedAndCancelled(requestFailure(Kind::NotSent, s.ticket.queue, s.deadline));
    s.open = false;
    return std::nullopt;
}

bool Job::cancel(double seconds)
{
    State &s = *m_state;
    if (!s.open)
        return true;
    return s.cancel(seconds);
}

} // namespace telvora::printing::cups
