// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "printing/printjobs.h"

#include "base/authorcard.h"
#include "printing/printmessages.h"
#include "printing/statement.h"

#include <QMessageBox>
#include <QWidget>

namespace telvora::printing {

std::optional<base::Failure> printStatement(Printer &printer, const calculator::FieldTexts &texts)
{
    return printer.print(
        TextDocument{QString::fromLatin1(kStatementFont), kStatementPoints, statementLines(texts, base::kAuthorCard)});
}

std::optional<base::Failure> printWindowImage(Printer &printer, QWidget &window)
{
    return printer.print(ImageDocument{window.grab().toImage()});
}

void showPrintFailure(QWidget *parent, const base::Failure &failure)
{
    QMessageBox box(QMessageBox::Warning, messages::boxTitle(), QString(), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("printFailure"));
    box.setTextFormat(Qt::PlainText);
    box.setText(messages::failureText(failure));
    box.exec();
}

} // namespace telvora::printing
