// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

#include "computation.h"

#include <QString>
#include <optional>

class QWidget;

namespace telvora {
class Printer;
}

namespace telvora::printing {

// "Cetak Data": font name, then size, the 49 lines, the end of the document;
// the first failing step stops the job, and a begun document is aborted.
// nullopt when the job went out, else the message for the user.
std::optional<QString> printStatement(Printer &printer, const calc::FieldTexts &texts);

// "Cetak Form": one image of the window as its own job.
std::optional<QString> printWindowImage(Printer &printer, QWidget &window);

// Tells the user, in a plain-text box over `parent`, what went wrong.
void showPrintFailure(QWidget *parent, const QString &message);

} // namespace telvora::printing
