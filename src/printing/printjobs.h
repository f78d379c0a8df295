// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include "printing/printer.h"
#include "printing/printline.h"
#include "printing/printoutcome.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace telvora::printing {

// A statement longer than this (very long field texts) is sent only when
// the user says so.
inline constexpr int kPagesSentWithoutAsking = 20;

// The face and size the statement is printed in.
inline constexpr const char *kStatementFont = "arial";
inline constexpr int kStatementPoints = 10;

// "Cetak Data": the statement's lines in its face and size. A statement
// of more than kPagesSentWithoutAsking pages goes only when
// `sendLong(pages)` says yes (else PrintDeclined); `stopped`, when given,
// can drop it while it is laid out (TextDocument). The lines are taken over
// (a field's text in them may be megabytes long).
PrintOutcome printStatement(Printer &printer, std::vector<PrintLine> lines,
                            const std::function<bool(int pages)> &sendLong, std::function<bool()> stopped = {});

// Asks the user, over `parent`, whether a statement of that many pages is
// to be printed; No is the default and Esc's answer, and a box closed
// without an answer (rejected) says No too. The box is not modal.
bool askToPrintPages(QWidget *parent, int pages);

// "Cetak Form": one image of the window as its own job; `stopped` as for
// the statement.
PrintOutcome printWindowImage(Printer &printer, QWidget &window, std::function<bool()> stopped = {});

// Tells the user, in a plain-text box over `parent`, what went wrong, and
// offers to keep the document as a PDF file instead; true when the user
// chose that ("Simpan PDF…").
bool showPrintFailure(QWidget *parent, const PrintFailure &failure);

// Asks, in the save dialog over `parent`, where the PDF file goes, starting
// at `name` in the documents folder; the path (with ".pdf" after a name
// that lacks it), or nothing when the user cancels. A file that is there is
// replaced only once the user has said so in the dialog.
std::optional<QString> askPdfPath(QWidget *parent, const QString &name);

// Tells the user, in a plain-text box over `parent`, that the file is saved.
void showPdfSaved(QWidget *parent, const QString &text);

} // namespace telvora::printing
