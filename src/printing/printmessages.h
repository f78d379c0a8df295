// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// The words the program tells the user about printing, in one place: the
// boxes that show them are printjobs.cpp's.

#include "printing/printfailure.h"

#include <QString>

namespace telvora::printing::messages {

// The title of the box that tells it.
QString boxTitle();

// The question before a statement of that many pages is sent.
QString longStatementQuestion(int pages);

// The question's answers, which send it and which do not.
QString yesButton();
QString noButton();

// What a screen reader is told as a print begins.
QString printingText();

// What a screen reader is told of a statement, or of an image of the
// window, that went to the printer.
QString statementSentText();
QString windowImageSentText();

// What the box says of a print that failed: what went wrong, what became
// of the document, then the print system's own words.
QString failureText(const PrintFailure &failure);

// Keeping the document as a PDF file where the printer did not take it:
// the failure box's button, the save dialog's title and file type, the
// names the file starts as, the question before a file of the name with
// ".pdf" added is replaced, and what the user is told once it is saved.
QString savePdfButton();
QString savePdfTitle();
QString pdfFileType();
QString statementPdfName();
QString windowImagePdfName();
QString replacePdfQuestion(const QString &path);
QString statementSavedText(const QString &path);
QString windowImageSavedText(const QString &path);

} // namespace telvora::printing::messages
