// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "printer.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace telvora {
namespace {

// Line layout on the page:
// - A column is one average character width of the printer font, so column n
//   stands (n - 1) average widths right of the printable area's left edge.
// - A column move to a column the print position has already passed goes to
//   that column on the next line (nothing is overprinted).
// - A text that reaches the right edge goes on at the start of the next line.
// - A full page goes on at the top of a new page.
class SystemPrinter final : public Printer {
public:
    explicit SystemPrinter(QString pdfFile) : m_pdfFile(std::move(pdfFile)) {}
    ~SystemPrinter() override { abortDocument(); }

    bool setFontName(const QString &name) override
    {
        m_font.setFamily(name);
        return true;
    }
    bool setFontSize(int points) override
    {
        m_font.setPointSize(points);
        return true;
    }
    bool printLine(const PrintLine &line) override;
    bool endDocument() override;
    void abortDocument() override;
    bool printWindow(const QImage &image) override;
    QString errorText() const override { return m_error; }

private:
    bool begin();
    bool fail(const QString &text);
    void newLine();
    void printText(const QString &text);

    QString m_pdfFile;
    QFont m_font{QStringLiteral("arial"), 10};
    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    qreal m_column = 0;
    qreal m_lineHeight = 0;
    qreal m_ascent = 0;
    qreal m_x = 0;
    qreal m_y = 0;
    QString m_error;
};

bool SystemPrinter::fail(const QString &text)
{
    m_error = text;
    abortDocument();
    return false;
}

bool SystemPrinter::begin()
{
    if (m_painter.isActive())
        return true;
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (m_pdfFile.isEmpty()) {
        // Without a default printer Qt would quietly print to a PDF with no
        // file name.
        const QPrinterInfo info = QPrinterInfo::defaultPrinter();
        if (info.isNull())
            return fail(QStringLiteral("Tiada pencetak lalai. Pasang atau pilih pencetak lalai, kemudian cuba lagi."));
        m_printer->setPrinterName(info.printerName());
    } else {
        m_printer->setOutputFormat(QPrinter::PdfFormat);
        m_printer->setOutputFileName(m_pdfFile);
    }
    m_printer->setDocName(QStringLiteral("Telvora"));
    if (!m_painter.begin(m_printer.get()))
        return fail(QStringLiteral("Pencetak \"%1\" tidak dapat memulakan cetakan.").arg(m_printer->printerName()));
    m_painter.setFont(m_font);
    const QFontMetricsF metrics(m_painter.font(), m_printer.get());
    m_column = metrics.averageCharWidth();
    m_lineHeight = metrics.lineSpacing();
    m_ascent = metrics.ascent();
    m_x = 0;
    m_y = 0;
    return true;
}

void SystemPrinter::newLine()
{
    m_x = 0;
    m_y += m_lineHeight;
    const qreal pageHeight = m_printer->pageRect(QPrinter::DevicePixel).height();
    if (m_y + m_lineHeight > pageHeight) {
        m_printer->newPage();
        m_y = 0;
    }
}

void SystemPrinter::printText(const QString &text)
{
    const QFontMetricsF metrics(m_painter.font(), m_printer.get());
    const qreal width = m_printer->pageRect(QPrinter::DevicePixel).width();
    qsizetype start = 0;
    while (start < text.size()) {
        // As many characters as fit before the right edge (at least one on a
        // fresh line, so that the text always moves on).
        qsizetype end = start;
        qreal x = m_x;
        while (end < text.size()) {
            const qreal w = metrics.horizontalAdvance(text.at(end));
            if (x + w > width && (end > start || m_x > 0))
                break;
            x += w;
            ++end;
        }
        if (end > start) {
            m_painter.drawText(QPointF(m_x, m_y + m_ascent), text.mid(start, end - start));
            m_x = x;
            start = end;
        }
        if (start < text.size())
            newLine();
    }
}

bool SystemPrinter::printLine(const PrintLine &line)
{
    if (!begin())
        return false;
    for (const PrintItem &item : line) {
        if (item.kind == PrintItem::Kind::Column) {
            const qreal x = (item.column - 1) * m_column;
            if (m_x > x + 0.5)
                newLine();
            m_x = x;
        } else {
            printText(QString::fromStdString(item.text));
        }
    }
    newLine();
    if (m_printer->printerState() == QPrinter::Error)
        return fail(
            QStringLiteral("Cetakan di pencetak \"%1\" gagal. Dokumen dibatalkan.").arg(m_printer->printerName()));
    return true;
}

bool SystemPrinter::endDocument()
{
    if (!begin())
        return false;
    const QString name = m_printer->printerName();
    const bool ok = m_painter.end() && m_printer->printerState() != QPrinter::Error;
    m_printer.reset();
    if (!ok) {
        m_error = QStringLiteral("Dokumen tidak dapat dihantar ke pencetak \"%1\".").arg(name);
        return false;
    }
    return true;
}

void SystemPrinter::abortDocument()
{
    if (m_painter.isActive()) {
        m_printer->abort();
        m_painter.end();
    }
    m_printer.reset();
}

bool SystemPrinter::printWindow(const QImage &image)
{
    if (!begin())
        return false;
    // The window at its size on screen: 96 pixels to the inch.
    const qreal scale = m_printer->resolution() / 96.0;
    m_painter.drawImage(QRectF(0, 0, image.width() * scale, image.height() * scale), image);
    return endDocument();
}

} // namespace

std::unique_ptr<Printer> makeSystemPrinter(const QString &pdfFile)
{
    return std::make_unique<SystemPrinter>(pdfFile);
}

} // namespace telvora
