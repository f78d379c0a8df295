// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "printing/printjobs.h"

#include "printing/printmessages.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace telvora::printing {

PrintOutcome printStatement(Printer &printer, std::vector<PrintLine> lines,
                            const std::function<bool(int pages)> &sendLong, std::function<bool()> stopped)
{
    return printer.print(TextDocument{
        QString::fromLatin1(kStatementFont), kStatementPoints, std::move(lines),
        [&sendLong](int pages) { return pages <= kPagesSentWithoutAsking || (sendLong && sendLong(pages)); },
        std::move(stopped)});
}

bool askToPrintPages(QWidget *parent, int pages)
{
    QMessageBox box(QMessageBox::Question, messages::boxTitle(), QString(), QMessageBox::NoButton, parent);
    box.setObjectName(QStringLiteral("longStatement"));
    box.setTextFormat(Qt::PlainText);
    box.setText(messages::longStatementQuestion(pages));
    QPushButton *yes = box.addButton(QStringLiteral("&Ya"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("&Tidak"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

PrintOutcome printWindowImage(Printer &printer, QWidget &window)
{
    return printer.print(ImageDocument{window.grab().toImage()});
}

void showPrintFailure(QWidget *parent, const PrintFailure &failure)
{
    QMessageBox box(QMessageBox::Warning, messages::boxTitle(), QString(), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("printFailure"));
    box.setTextFormat(Qt::PlainText);
    box.setText(messages::failureText(failure));
    box.exec();
}

} // namespace telvora::printing
