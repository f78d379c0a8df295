// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include "computation.h"
#include "failure.h"
#include "printer.h"

#include <optional>

class QWidget;

namespace telvora::printing {

// "Cetak Data": the statement's 49 lines in its face and size.
std::optional<Failure> printStatement(Printer &printer, const calc::FieldTexts &texts);

// "Cetak Form": one image of the window as its own job.
std::optional<Failure> printWindowImage(Printer &printer, QWidget &window);

// Tells the user, in a plain-text box over `parent`, what went wrong.
void showPrintFailure(QWidget *parent, const Failure &failure);

} // namespace telvora::printing
