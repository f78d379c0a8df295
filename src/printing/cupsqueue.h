// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// The default CUPS queue, asked and fed through libcups with every wait
// bounded: a scheduler that refuses, dies or stops answering ends the call
// with a message for the user instead of blocking. Calls block their thread
// for at most about their `seconds`; the printer runs them off the GUI thread.

#include "printing/printfailure.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

namespace telvora::printing::cups {

// What the scheduler said of a queue, kept for sending to it.
struct QueueAnswer;

struct Destination {
    QString name;
    std::optional<QPageLayout> layout; // the queue's default medium, when it says
    std::shared_ptr<const QueueAnswer> answer;
};

// The user's default destination, or why there is none to use.
std::variant<Destination, PrintFailure> findDefaultDestination(double seconds);

// How long the scheduler may take to confirm a cancel.
inline constexpr double kCancelSeconds = 3;

// A job as the scheduler knows it: enough to cancel it from any thread.
struct JobTicket {
    QString queue;
    int id = 0;
};

// Cancels the job over a connection of its own, calling `dropDocument` (the
// end of the connection its document goes over, when the caller has it)
// once the cancel has been asked; true once the scheduler has confirmed
// that the job stays cancelled (or ended before without printing).
bool cancelJob(const JobTicket &job, double seconds, const std::function<void()> &dropDocument = {});

// A PDF document on its way to a destination as one job: begun, written in
// parts as it is drawn, then ended. A step that fails cancels the job, and
// so does cancel(); the failure says whether the scheduler confirmed it.
// Calls may come from different threads, one at a time. A queue that asks
// for a password refuses the job: no password is ever asked for or given.
class Job {
public:
    static std::variant<std::shared_ptr<Job>, PrintFailure> start(const Destination &destination, const QString &title,
                                                                  double seconds);
    ~Job();
    Job(const Job &) = delete;
    Job &operator=(const Job &) = delete;

    std::optional<PrintFailure> write(const QByteArray &part, double seconds);
    // Nothing when the scheduler took the whole document.
    std::optional<PrintFailure> finish(double seconds);
    // Cancels the job, then drops what was sent of its document: true when
    // the scheduler confirmed the cancel (or the job has ended already).
    bool cancel(double seconds);
    JobTicket ticket() const;

private:
    Job();
    struct State;
    std::unique_ptr<State> m_state;
};

} // namespace telvora::printing::cups
