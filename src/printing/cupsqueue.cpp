// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "printing/cupsqueue.h"

#include <QLibrary>
#include <QPageSize>
#include <QSizeF>

#include <algorithm>
#include <chrono>
#include <cups/cups.h>
#include <memory>

namespace telvora::printing::cups {
namespace {

using Kind = PrintFailure::Kind;

using Clock = std::chrono::steady_clock;

// libcups, opened on the first print rather than at start-up: linking it
// would load it and the libraries it needs (TLS, Kerberos, ...) into every
// run, memory and time spent before the first window.
#define TELVORA_CUPS_FUNCTIONS(F)                                                                                      \
    F(cupsCancelDestJob)                                                                                               \
    F(cupsCopyDestInfo)                                                                                                \
    F(cupsCreateDestJob)                                                                                               \
    F(cupsEncryption)                                                                                                  \
    F(cupsFreeDestInfo)                                                                                                \
    F(cupsFreeDests)                                                                                                   \
    F(cupsGetDestMediaDefault)                                                                                         \
    F(cupsGetNamedDest)                                                                                                \
    F(cupsGetResponse)                                                                                                 \
    F(cupsLastError)                                                                                                   \
    F(cupsLastErrorString)                                                                                             \
    F(cupsServer)                                                                                                      \
    F(cupsSetPasswordCB2)                                                                                              \
    F(cupsStartDestDocument)                                                                                           \
    F(cupsWriteRequestData)                                                                                            \
    F(httpClose)                                                                                                       \
    F(httpConnect2)                                                                                                    \
    F(httpSetTimeout)                                                                                                  \
    F(ippDelete)                                                                                                       \
    F(ippGetStatusCode)                                                                                                \
    F(ippPort)

struct Library {
// The argument is a name, not an expression: it cannot be parenthesised.
#define TELVORA_CUPS_POINTER(name) decltype(&::name) name = nullptr; // NOLINT(bugprone-macro-parentheses)
    TELVORA_CUPS_FUNCTIONS(TELVORA_CUPS_POINTER)
#undef TELVORA_CUPS_POINTER
    bool loaded = false;
};

// Loaded once, by whichever thread asks first; never unloaded.
const Library &lib()
{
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

struct Job::State {
    std::shared_ptr<const QueueAnswer> answer;
    QString queue;
    Clock::time_point deadline; // of the call under way; the connection's waits end by it
    Http http;
    int id = 0;
    bool open = false; // begun, neither ended nor cancelled

    // Each call's waits, on the thread it runs on.
    void allow(double seconds)
    {
        lib().cupsSetPasswordCB2(noPassword, nullptr);
        deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    }
    PrintFailure cancelled(PrintFailure failure)
    {
        lib().cupsCancelDestJob(http.get(), answer->dest.get(), id);
        open = false;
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
    s.queue = destination.name;
    s.allow(seconds);
    s.http = connect(s.deadline);
    if (!s.http)
        return PrintFailure{Kind::PrintSystemSilent};
    cups_dest_t *dest = s.answer->dest.get();
    cups_dinfo_t *info = s.answer->info.get();
    const QByteArray jobTitle = title.toUtf8();
    if (failed(lib().cupsCreateDestJob(s.http.get(), dest, info, &s.id, jobTitle.constData(), 0, nullptr)) || s.id <= 0)
        return requestFailure(Kind::Refused, s.queue, s.deadline);
    if (lib().cupsStartDestDocument(s.http.get(), dest, info, s.id, jobTitle.constData(), CUPS_FORMAT_PDF, 0, nullptr,
                                    1)
        != HTTP_STATUS_CONTINUE)
        return s.cancelled(requestFailure(Kind::NotSent, s.queue, s.deadline));
    s.open = true;
    return job;
}

std::optional<PrintFailure> Job::write(const QByteArray &part, double seconds)
{
    State &s = *m_state;
    if (!s.open)
        return PrintFailure{Kind::NotSent, s.queue};
    s.allow(seconds);
    constexpr qsizetype kChunk = qsizetype{64} * 1024;
    for (qsizetype at = 0; at < part.size(); at += kChunk) {
        const auto n = static_cast<size_t>(std::min(kChunk, part.size() - at));
        if (lib().cupsWriteRequestData(s.http.get(), part.constData() + at, n) != HTTP_STATUS_CONTINUE)
            return s.cancelled(requestFailure(Kind::NotSent, s.queue, s.deadline));
    }
    return std::nullopt;
}

std::optional<PrintFailure> Job::finish(double seconds)
{
    State &s = *m_state;
    if (!s.open)
        return PrintFailure{Kind::NotSent, s.queue};
    s.allow(seconds);
    // The end of the document and the scheduler's answer to it, read here:
    // libcups's cupsFinishDestDocument() takes an answer that never came
    // (the wait timed out) for success, its last error still that of the
    // request before.
    const QByteArray resource = QByteArray("/printers/") + s.answer->dest->name;
    ipp_t *answer = lib().cupsGetResponse(s.http.get(), resource.constData());
    if (!answer)
        return s.cancelled(requestFailure(Kind::NotSent, s.queue, s.deadline));
    const ipp_status_t status = lib().ippGetStatusCode(answer);
    lib().ippDelete(answer);
    if (failed(status))
        return s.cancelled(requestFailure(Kind::NotSent, s.queue, s.deadline));
    s.open = false;
    return std::nullopt;
}

void Job::cancel(double seconds)
{
    State &s = *m_state;
    if (!s.open)
        return;
    s.allow(seconds);
    s.cancelled(PrintFailure{Kind::NotSent});
}

} // namespace telvora::printing::cups
