// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// How a print failed: the kind and the facts, never words for the user (the
// print box words it, printmessages.h).

#include <QPageLayout>
#include <QString>

#include <optional>

namespace telvora::printing {

struct PrintFailure {
    enum class Kind {
        NoPrintLibrary,
        PrintSystemSilent,
        NoDefaultPrinter,
        NeedsPassword,
        ConnectionLost,
        DefaultNotNamed,
        DefaultNotDescribed,
        Refused,
        CannotStart,
        PrintingFailed,
        NotSent,
        FileNotSaved, // `printer` is the file's path, `why` the system's reason
        NoRoom,       // the print system has no room for the document (its
                      // spool is full, or the document is larger than it takes)
    };
    // What became of the document's job: there was none (nothing of the
    // document reached the print system), the print system confirmed its
    // cancel, or it did not (the document may still print).
    enum class Job { None, Cancelled, MayStillPrint };
    Kind kind;
    QString printer = {}; // the printer's name, where it is known
    QString why = {};     // the print system's own words, where it gave any
    Job job = Job::None;
    // The page the printer was to print on, where it was known (a PDF of
    // the document in its stead is drawn on the same).
    std::optional<QPageLayout> paper = {};
    bool operator==(const PrintFailure &) const = default;
};

} // namespace telvora::printing
