// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include "printline.h"

#include <QString>

#include <memory>

class QImage;

namespace telvora {

// The default printer, one document at a time: set the font, print lines,
// end the document; or print one image of a window as a job of its own.
// Every call reports failure by false; errorText() then says in Malay what
// went wrong. After a failure the caller aborts the document.
class Printer {
public:
    virtual ~Printer() = default;
    virtual bool setFontName(const QString &name) = 0;
    virtual bool setFontSize(int points) = 0;
    virtual bool printLine(const PrintLine &line) = 0;
    virtual bool endDocument() = 0;
    virtual void abortDocument() = 0;
    virtual bool printWindow(const QImage &image) = 0;
    virtual QString errorText() const = 0;
};

// The real printer, on QPrinter: the system's default printer, or a PDF file
// when pdfFile is given (used by the render tests).
std::unique_ptr<Printer> makeSystemPrinter(const QString &pdfFile = QString());

} // namespace telvora
