// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include "printing/printline.h"
#include "printing/printoutcome.h"

#include <QImage>
#include <QString>

#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace telvora::printing {

// Lines of text in one face and size, laid out by column (the statement).
struct TextDocument {
    QString fontName;
    int points = 0;
    std::vector<PrintLine> lines;
    // Asked with the number of pages, once the lines are laid out and before
    // anything is sent: false sends nothing (PrintDeclined). Unset, every
    // length is sent.
    std::function<bool(int pages)> sendPages = {};
    // Asked now and then while the lines are laid out, and after each wait
    // on the printer, once the windows have had their turn (their input
    // included: the caller holds back what must wait): true drops the
    // document and cancels what was sent of it (PrintStopped).
    std::function<bool()> stopped = {};
};

// One picture, at its size on screen (the window's image); `stopped` as
// for a text.
struct ImageDocument {
    QImage image;
    std::function<bool()> stopped = {};
};

using PrintDocument = std::variant<TextDocument, ImageDocument>;

// The default printer: each document goes as one job, whole or not at all
// (a job that fails part-way is cancelled).
class Printer {
public:
    virtual ~Printer() = default;
    virtual PrintOutcome print(const PrintDocument &document) = 0;
};

// The resolution a document is drawn at as a PDF, in dots per inch.
inline constexpr int kPdfResolution = 1200;

// The real printer: the system's default printer, or a PDF file when
// pdfFile is given (the user's "Simpan PDF…", and the render tests), on
// `paper` when given, else on the PDF writer's own page.
std::unique_ptr<Printer> makeSystemPrinter(const QString &pdfFile = QString(),
                                           const std::optional<QPageLayout> &paper = std::nullopt);

} // namespace telvora::printing
