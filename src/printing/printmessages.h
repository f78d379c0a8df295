// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// Everything the program tells the user about printing, in one place.

#include "printing/printfailure.h"

#include <QString>

namespace telvora::printing::messages {

// The title of the box that tells it.
QString boxTitle();

// The question before a statement of that many pages is sent.
QString longStatementQuestion(int pages);

// What a screen reader is told of a statement, or of an image of the
// window, that went to the printer.
QString statementSentText();
QString windowImageSentText();

// What the box says of a print that failed.
QString failureText(const PrintFailure &failure);

} // namespace telvora::printing::messages
