// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include "base/failure.h"
#include "calculator/computation.h"
#include "printing/printer.h"

#include <optional>

class QWidget;

namespace telvora::printing {

// "Cetak Data": the statement's 49 lines in its face and size.
std::optional<base::Failure> printStatement(Printer &printer, const calculator::FieldTexts &texts);

// "Cetak Form": one image of the window as its own job.
std::optional<base::Failure> printWindowImage(Printer &printer, QWidget &window);

// Tells the user, in a plain-text box over `parent`, what went wrong.
void showPrintFailure(QWidget *parent, const base::Failure &failure);

} // namespace telvora::printing
