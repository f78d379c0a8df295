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

// Sends a PDF document, held in memory, to the destination as one job;
// nothing when the scheduler accepted the whole document. A queue that asks for a password refuses the job: no
// password is ever asked for or given.
std::optional<PrintFailure> submitPdf(const Destination &destination, const QByteArray &pdf, const QString &title,
                                      double seconds);

} // namespace telvora::printing::cups
