// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include "calculator/fields.h"
#include "printing/printer.h"
#include "printing/printoutcome.h"

#include <functional>

class QWidget;

namespace telvora::printing {

// A statement longer than this (very long field texts) is sent only when
// the user says so.
inline constexpr int kPagesSentWithoutAsking = 20;

// "Cetak Data": the statement's lines in its face and size. A statement
// of more than kPagesSentWithoutAsking pages goes only when
// `sendLong(pages)` says yes (else PrintDeclined); `stopped`, when given,
// can drop it while it is laid out (TextDocument). The texts are taken over.
PrintOutcome printStatement(Printer &printer, calculator::FieldTexts texts,
                            const std::function<bool(int pages)> &sendLong, std::function<bool()> stopped = {});

// Asks the user, over `parent`, whether a statement of that many pages is
// to be printed; No is the default and Esc's answer.
bool askToPrintPages(QWidget *parent, int pages);

// "Cetak Form": one image of the window as its own job.
PrintOutcome printWindowImage(Printer &printer, QWidget &window);

// Tells the user, in a plain-text box over `parent`, what went wrong.
void showPrintFailure(QWidget *parent, const PrintFailure &failure);

} // namespace telvora::printing
