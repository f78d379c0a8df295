// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// How one print ended, from the printer to the window that asked for it:
// the window tells the user what it means (a failure in a box, a document
// that went to a screen reader, nothing for the rest).

#include "printing/printfailure.h"

#include <QString>

#include <variant>

namespace telvora::printing {

// The printer took the whole document.
struct PrintSent {
    bool operator==(const PrintSent &) const = default;
};

// The document went, whole, to the PDF file at `path` (the user's own
// choice of a file in place of a printer).
struct PrintSaved {
    QString path;
    bool operator==(const PrintSaved &) const = default;
};

// The user chose not to send it (the question before a long statement).
struct PrintDeclined {
    bool operator==(const PrintDeclined &) const = default;
};

// It went no further because the program ends or its window was left or
// closed meanwhile; whatever of it reached the printer was cancelled.
struct PrintStopped {
    bool operator==(const PrintStopped &) const = default;
};

// One of the above, or the failure that ended it. Each window that tells
// an outcome visits every alternative, so a new way to end is told by all.
using PrintOutcome = std::variant<PrintSent, PrintSaved, PrintDeclined, PrintStopped, PrintFailure>;

} // namespace telvora::printing
