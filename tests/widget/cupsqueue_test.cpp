// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

// The system printer against a scheduler of the test's own: the few libcups
// calls the queue makes, answered here (the IPP messages themselves are
// libcups's), so that what reaches the queue and what is asked of it is
// seen without a scheduler: the document's bytes, the job held until it is
// whole, the cancel of a print stopped or failed, and what the user is told.

#include "base/authorcard.h"
#include "calculator/statement.h"
#include "printing/cupslibrary.h"
#include "printing/printer.h"
#include "printing/printjobs.h"
#include "printing/printmessages.h"
#include "widgettest.h"

#include <mutex>

using namespace telvora;
using namespace telvora::printing;

namespace {

// What the scheduler of the test has been asked, and how it answers.
struct Scheduler {
    std::mutex lock;
    QByteArray document;       // every byte written after the document began
    QStringList requests;      // "Operation printer-uri job-id", in order
    QStringList jobOptions;    // the job's, as "name=value"
    bool writesFail = false;   // a part written is refused (a lost connection)
    bool answersCancel = true; // a cancel gets an answer
    bool cancelled = false;    // the job's state, once cancelled

    static Scheduler &the()
    {
        static Scheduler s;
        return s;
    }
    void reset()
    {
        const std::lock_guard hold(lock);
        document.clear();
        requests.clear();
        jobOptions.clear();
        writesFail = false;
        answersCancel = true;
        cancelled = false;
    }
    QStringList asked()
    {
        const std::lock_guard hold(lock);
        return requests;
    }
};

http_t *fakeConnection()
{
    static char place;
    return reinterpret_cast<http_t *>(&place);
}

cups_dest_t *namedDest(http_t *, const char *, const char *)
{
    static char name[] = "stub";
    auto *dest = new cups_dest_t{};
    dest->name = name;
    return dest;
}

void freeDests(int, cups_dest_t *dests)
{
    delete dests;
}

cups_dinfo_t *copyDestInfo(http_t *, cups_dest_t *)
{
    static char place;
    return reinterpret_cast<cups_dinfo_t *>(&place);
}

ipp_status_t createJob(http_t *, cups_dest_t *, cups_dinfo_t *, int *id, const char *, int count,
                       cups_option_t *options)
{
    Scheduler &s = Scheduler::the();
    const std::lock_guard hold(s.lock);
    for (int i = 0; i < count; ++i)
        s.jobOptions << QStringLiteral("%1=%2").arg(QLatin1String(options[i].name), QLatin1String(options[i].value));
    *id = 7;
    return IPP_STATUS_OK;
}

http_status_t startDocument(http_t *, cups_dest_t *, cups_dinfo_t *, int, const char *, const char *, int,
                            cups_option_t *, int)
{
    return HTTP_STATUS_CONTINUE;
}

http_status_t writeData(http_t *, const char *data, size_t length)
{
    Scheduler &s = Scheduler::the();
    const std::lock_guard hold(s.lock);
    if (s.writesFail)
        return HTTP_STATUS_ERROR;
    s.document.append(data, qsizetype(length));
    return HTTP_STATUS_CONTINUE;
}

ipp_t *okAnswer()
{
    ipp_t *answer = ippNew();
    ippSetStatusCode(answer, IPP_STATUS_OK);
    return answer;
}

ipp_t *documentEnd(http_t *, const char *)
{
    return okAnswer();
}

ipp_t *doRequest(http_t *, ipp_t *request, const char *)
{
    Scheduler &s = Scheduler::the();
    const std::lock_guard hold(s.lock);
    ipp_attribute_t *uri = ippFindAttribute(request, "printer-uri", IPP_TAG_URI);
    ipp_attribute_t *id = ippFindAttribute(request, "job-id", IPP_TAG_INTEGER);
    const ipp_op_t operation = ippGetOperation(request);
    s.requests << QStringLiteral("%1 %2 %3")
                      .arg(QLatin1String(ippOpString(operation)),
                           QLatin1String(uri ? ippGetString(uri, 0, nullptr) : ""),
                           QString::number(id ? ippGetInteger(id, 0) : 0));
    ippDelete(request);
    if (operation == IPP_OP_CANCEL_JOB) {
        if (!s.answersCancel)
            return nullptr;
        s.cancelled = true;
    }
    ipp_t *answer = okAnswer();
    if (operation == IPP_OP_GET_JOB_ATTRIBUTES)
        ippAddInteger(answer, IPP_TAG_JOB, IPP_TAG_ENUM, "job-state",
                      s.cancelled ? IPP_JSTATE_CANCELED : IPP_JSTATE_HELD);
    return answer;
}

ipp_status_t lastError()
{
    return IPP_STATUS_ERROR_INTERNAL;
}

// The stub's every call; the IPP messages are libcups's own.
const cups::Library &stubLibrary()
{
    static const cups::Library library = [] {
        cups::Library l;
        l.cupsCopyDestInfo = copyDestInfo;
        l.cupsCreateDestJob = createJob;
        l.cupsDoRequest = doRequest;
        l.cupsEncryption = [] { return HTTP_ENCRYPTION_IF_REQUESTED; };
        l.cupsFreeDestInfo = [](cups_dinfo_t *) {};
        l.cupsFreeDests = freeDests;
        l.cupsGetDestMediaDefault = [](http_t *, cups_dest_t *, cups_dinfo_t *, unsigned, cups_size_t *) { return 0; };
        l.cupsGetNamedDest = namedDest;
        l.cupsGetResponse = documentEnd;
        l.cupsLastError = lastError;
        l.cupsLastErrorString = [] { return "stub"; };
        l.cupsServer = [] { return "/stub.sock"; };
        l.cupsSetPasswordCB2 = [](cups_password_cb2_t, void *) {};
        l.cupsStartDestDocument = startDocument;
        l.cupsUser = [] { return "tester"; };
        l.cupsWriteRequestData = writeData;
        l.httpAssembleURIf = httpAssembleURIf;
        l.httpClose = [](http_t *) {};
        l.httpConnect2 = [](const char *, int, http_addrlist_t *, int, http_encryption_t, int, int, int *) {
            return fakeConnection();
        };
        l.httpGetStatus = [](http_t *) { return HTTP_STATUS_OK; };
        l.httpSetTimeout = [](http_t *, double, http_timeout_cb_t, void *) {};
        l.httpUpdate = [](http_t *) { return HTTP_STATUS_ERROR; };
        l.ippAddInteger = ippAddInteger;
        l.ippAddString = ippAddString;
        l.ippDelete = ippDelete;
        l.ippFindAttribute = ippFindAttribute;
        l.ippGetInteger = ippGetInteger;
        l.ippGetStatusCode = ippGetStatusCode;
        l.ippNewRequest = ippNewRequest;
        l.ippPort = [] { return 631; };
        l.loaded = true;
        return l;
    }();
    return library;
}

// A statement of several parts' worth of pages, long enough to be stopped
// while it is drawn.
std::vector<PrintLine> longStatement()
{
    calculator::FieldTexts texts;
    texts[0] = std::string(3'000'000, '7');
    return calculator::statementLines(std::move(texts), base::kAuthorCard);
}

const QString kQueueUri = QStringLiteral("ipp://localhost:631/printers/stub");

} // namespace

class CupsQueueTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        Scheduler::the().reset();
        cups::useLibrary(&stubLibrary());
    }
    void cleanup() { cups::useLibrary(nullptr); }

    // The whole document reaches the queue and nothing after it; the job
    // waits, held, until it is whole, and is then released.
    void a_whole_document_is_sent_held_and_then_released()
    {
        const auto printer = makeSystemPrinter();
        QCOMPARE(printStatement(*printer, longStatement(), [](int) { return true; }), PrintOutcome(PrintSent{}));
        Scheduler &s = Scheduler::the();
        QVERIFY2(s.document.startsWith("%PDF-"), s.document.left(16).constData());
        QVERIFY2(s.document.trimmed().endsWith("%%EOF"), s.document.right(40).constData());
        QCOMPARE(s.jobOptions, QStringList{QStringLiteral("job-hold-until=indefinite")});
        QCOMPARE(s.asked(), QStringList{QStringLiteral("Release-Job %1 7").arg(kQueueUri)});
    }

    // Stopped while its pages are drawn (Keluar, the close box): the job
    // is cancelled on its own printer, confirmed, and never released.
    void a_print_stopped_while_drawn_is_cancelled_on_its_printer()
    {
        Scheduler &s = Scheduler::the();
        const auto printer = makeSystemPrinter();
        const auto stopped = [&] {
            const std::lock_guard hold(s.lock);
            return !s.document.isEmpty();
        };
        QCOMPARE(printStatement(
                     *printer, longStatement(), [](int) { return true; }, stopped),
                 PrintOutcome(PrintStopped{}));
        const QStringList asked = s.asked();
        QVERIFY2(!asked.isEmpty() && asked.first() == QStringLiteral("Cancel-Job %1 7").arg(kQueueUri),
                 qPrintable(asked.join(QLatin1String("; "))));
        QVERIFY(s.cancelled);
        QVERIFY2(!asked.join(QLatin1Char(' ')).contains(QLatin1String("Release-Job")), qPrintable(asked.join("; ")));
    }

    // A part that does not go: the job is cancelled, and the user is told
    // "Dokumen dibatalkan." only when the scheduler confirmed it; else that
    // it may still print, and in which queue to look.
    void a_failed_send_tells_whether_the_cancel_was_confirmed_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirmed") << true;
        QTest::newRow("not confirmed") << false;
    }
    void a_failed_send_tells_whether_the_cancel_was_confirmed()
    {
        QFETCH(bool, confirmed);
        Scheduler &s = Scheduler::the();
        s.writesFail = true;
        s.answersCancel = confirmed;
        const auto printer = makeSystemPrinter();
        const PrintOutcome outcome = printStatement(*printer, longStatement(), [](int) { return true; });
        const auto *failure = std::get_if<PrintFailure>(&outcome);
        QVERIFY(failure);
        QCOMPARE(failure->job, confirmed ? PrintFailure::Job::Cancelled : PrintFailure::Job::MayStillPrint);
        QCOMPARE(s.asked().value(0), QStringLiteral("Cancel-Job %1 7").arg(kQueueUri));
        const QString told = messages::failureText(*failure);
        QCOMPARE(told.contains(QLatin1String("Dokumen dibatalkan.")), confirmed);
        QCOMPARE(told.contains(QLatin1String("mungkin masih dicetak")), !confirmed);
        QVERIFY2(confirmed || told.contains(QLatin1String("\"stub\"")), qPrintable(told));
    }
};

QTEST_MAIN(CupsQueueTest)
#include "cupsqueue_test.moc"
