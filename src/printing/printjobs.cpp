// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "printjobs.h"

#include "authorcard.h"
#include "printer.h"
#include "statement.h"

#include <QMessageBox>
#include <QWidget>

namespace telvora::printing {

std::optional<QString> printStatement(Printer &printer, const calc::FieldTexts &texts)
{
    const auto lines = statementLines(texts, kAuthorCard);
    bool ok = printer.setFontName(QString::fromLatin1(kStatementFont)) && printer.setFontSize(kStatementPoints);
    for (const PrintLine &line : lines) {
        if (!ok)
            break;
        ok = printer.printLine(line);
    }
    if (ok && printer.endDocument())
        return std::nullopt;
    printer.abortDocument();
    return printer.errorText();
}

std::optional<QString> printWindowImage(Printer &printer, QWidget &window)
{
    if (printer.printWindow(window.grab().toImage()))
        return std::nullopt;
    printer.abortDocument();
    return printer.errorText();
}

void showPrintFailure(QWidget *parent, const QString &message)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Cetak"), QString(), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("PrintFailure"));
    box.setTextFormat(Qt::PlainText);
    box.setText(message);
    box.exec();
}

} // namespace telvora::printing
