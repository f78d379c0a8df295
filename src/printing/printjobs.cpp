// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "printjobs.h"

#include "authorcard.h"
#include "printmessages.h"
#include "statement.h"

#include <QMessageBox>
#include <QWidget>

namespace telvora::printing {

std::optional<Failure> printStatement(Printer &printer, const calc::FieldTexts &texts)
{
    return printer.print(
        TextDocument{QString::fromLatin1(kStatementFont), kStatementPoints, statementLines(texts, kAuthorCard)});
}

std::optional<Failure> printWindowImage(Printer &printer, QWidget &window)
{
    return printer.print(ImageDocument{window.grab().toImage()});
}

void showPrintFailure(QWidget *parent, const Failure &failure)
{
    QMessageBox box(QMessageBox::Warning, messages::boxTitle(), QString(), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("printFailure"));
    box.setTextFormat(Qt::PlainText);
    box.setText(failure.message);
    box.exec();
}

} // namespace telvora::printing
