// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "printing/printjobs.h"

#include "printing/printmessages.h"

#include "platform/platform.h"
#include "printing/pdfpath.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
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
    QPushButton *yes = box.addButton(messages::yesButton(), QMessageBox::YesRole);
    QPushButton *no = box.addButton(messages::noButton(), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    // Not modal: "Keluar" and the close box of the window that asks still
    // work, and close the question (the print holds back the window's other
    // input meanwhile).
    box.setWindowModality(Qt::NonModal);
    QEventLoop answered;
    QObject::connect(&box, &QDialog::finished, &answered, &QEventLoop::quit);
    box.show();
    answered.exec();
    return box.clickedButton() == yes;
}

PrintOutcome printWindowImage(Printer &printer, QWidget &window, std::function<bool()> stopped)
{
    return printer.print(ImageDocument{window.grab().toImage(), std::move(stopped)});
}

bool showPrintFailure(QWidget *parent, const PrintFailure &failure)
{
    QMessageBox box(QMessageBox::Warning, messages::boxTitle(), QString(), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("printFailure"));
    box.setTextFormat(Qt::PlainText);
    box.setText(messages::failureText(failure));
    QPushButton *save = box.addButton(messages::savePdfButton(), QMessageBox::ActionRole);
    save->setObjectName(QStringLiteral("savePdf"));
    // Enter and Esc close the box, as they did before it offered more.
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    return box.clickedButton() == save;
}

std::optional<QString> askPdfPath(QWidget *parent, const QString &name)
{
    const QString start =
        startingPdfPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath(), name,
                        [](const QString &folder) { return QFileInfo(folder).isDir(); });
    QFileDialog dialog(parent, messages::savePdfTitle());
    dialog.setObjectName(QStringLiteral("savePdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(messages::pdfFileType());
    // The dialog adds the suffix to a name without one before it asks
    // whether a file of that name is to be replaced.
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, !platform::systemFileDialogs());
    dialog.selectFile(start);
    // The file chosen, told only when the dialog is accepted.
    QString chosen;
    QObject::connect(&dialog, &QFileDialog::fileSelected, &dialog, [&chosen](const QString &file) { chosen = file; });
    dialog.exec();
    if (chosen.isEmpty())
        return std::nullopt;
    // A name with another suffix ("Penyata 2026.01") gets ".pdf" here, after
    // the dialog: a file of the name so made is asked about here.
    const QString path = withPdfSuffix(QDir::fromNativeSeparators(chosen));
    if (path != QDir::fromNativeSeparators(chosen) && QFileInfo::exists(path)) {
        QMessageBox box(QMessageBox::Warning, messages::savePdfTitle(), QString(), QMessageBox::NoButton, parent);
        box.setObjectName(QStringLiteral("replacePdf"));
        box.setTextFormat(Qt::PlainText);
        box.setText(messages::replacePdfQuestion(QDir::toNativeSeparators(path)));
        QPushButton *yes = box.addButton(messages::yesButton(), QMessageBox::YesRole);
        QPushButton *no = box.addButton(messages::noButton(), QMessageBox::NoRole);
        box.setDefaultButton(no);
        box.setEscapeButton(no);
        box.exec();
        if (box.clickedButton() != yes)
            return std::nullopt;
    }
    return path;
}

void showPdfSaved(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Information, messages::savePdfTitle(), QString(), QMessageBox::Ok, parent);
    box.setObjectName(QStringLiteral("pdfSaved"));
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.exec();
}

} // namespace telvora::printing
