// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "calculator/calculatorwindow.h"

#include "base/authorcard.h"
#include "field/amountfield.h"
#include "ui/fonts.h"
#include "ui/qthelpers.h"
#include "ui/screenreader.h"
#include "ui/twips.h"

#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QStringEncoder>

#include <algorithm>
#include <iterator>
#include <vector>

namespace telvora::calculator {
namespace {

// A label of the window with its text, in Malay: the whole caption of a
// field and the line of it the label shows, or a text of its own.
struct Label {
    const char *text;
    LabelBox box;
    int line = -1;
};

// The labels that belong to no one field: the headings of sections A and
// B, the note on the nisab and the zakat's line under its heading.
// clang-format off
constexpr Label kOwnLabels[] = {
    {kIncomeHeading, {"incomeHeading", 120, 0, 4455, 255, 0x0000C0, LabelFace::Heading}},
    {kSpendingHeading, {"spendingHeading", 120, 1680, 4455, 255, 0x0000C0, LabelFace::Heading}},
    {QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow",
                       "Jika pendapatan kurang dari paras nisab (Nov 2001 = RM2,961.98). maka tidak dikenakan zakat. "
                       "Jika lebih dari nisab, dikenakan zakat."),
     {"nisabNote", 240, 5400, 3975, 615, 0xFF0000, LabelFace::Small}},
    {row(Field::Zakat).description, {"zakatTotalLabel", 240, 6360, 2775, 255, 0x0000FF, LabelFace::Small}},
};
// clang-format on

// Every label of the window, top to bottom (the order they are made in): a
// field's shows a line of its caption from the table of fields.
std::vector<Label> windowLabels()
{
    std::vector<Label> labels(std::begin(kOwnLabels), std::end(kOwnLabels));
    for (const FieldRow &row : kFields)
        for (std::size_t n = 0; n < kMaxCaptionLines && row.labels[n].name; ++n)
            labels.push_back({row.caption.data(), row.labels[n], static_cast<int>(n)});
    std::stable_sort(labels.begin(), labels.end(),
                     [](const Label &a, const Label &b) { return a.box.top < b.box.top; });
    return labels;
}

using Button = CalculatorWindow::Button;

struct ButtonRow {
    Button button;
    const char *name;
    const char *caption;
    int left, top, width, height;
    void (CalculatorWindow::*clicked)(); // what a click does, or the signal it sends
};

// The buttons, one row each, in the order of CalculatorWindow::Button.
// clang-format off
constexpr ButtonRow kButtons[] = {
    {Button::Compute, "computeButton", QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow", "Kira"),
     3000, 6720, 975, 375, &CalculatorWindow::compute},
    {Button::Author, "authorButton", QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow", "Pengarang"),
     240, 6720, 1215, 375, &CalculatorWindow::showAuthor},
    {Button::Clear, "clearButton", QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow", "Padam"),
     3000, 7080, 975, 375, &CalculatorWindow::clearFields},
    {Button::Leave, "leaveButton", QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow", "Keluar"),
     1560, 6720, 1335, 375, &CalculatorWindow::leaveRequested},
    {Button::PrintStatement, "printStatementButton", QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow", "Cetak Data"),
     1560, 7080, 1335, 375, &CalculatorWindow::printStatementRequested},
    {Button::PrintWindow, "printWindowButton", QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow", "Cetak Form"),
     240, 7080, 1215, 375, &CalculatorWindow::printWindowRequested},
};
// clang-format on

constexpr bool buttonRowsFollowTheButtons()
{
    for (std::size_t i = 0; i < std::size(kButtons); ++i)
        if (kButtons[i].button != Button(i))
            return false;
    return true;
}
static_assert(buttonRowsFollowTheButtons(), "one row a button, in the order of Button");

} // namespace

CalculatorWindow::CalculatorWindow()
    : ui::TopLevelWindow(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                         | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_announcer(new ui::Announcer(this))
{
    setObjectName(QString::fromLatin1(Name));
    setWindowTitle(tr("Kalkulator Telvora ::"));
    setWindowIcon(QIcon(QStringLiteral(":/telvora/calculator.ico")));
    setFont(ui::fonts::defaultFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setCursor(ui::iconCursor(QStringLiteral(":/telvora/calculator-pointer.ico")));
    setGeometry(ui::twipsRect(4170, 870, 4275, 7515));
    setFixedSize(size());

    createLabels();
    createFields();
    createButtons();
    setTexts(calculator::initialTexts());

    // The rule above the buttons lies over the labels whose boxes reach down
    // to it.
    auto *line = new QWidget(this);
    line->setObjectName(QStringLiteral("buttonRule"));
    line->setGeometry(ui::px(120), ui::px(6600), ui::px(4080) - ui::px(120) + 1, 1);
    line->setAutoFillBackground(true);
    line->setBackgroundRole(QPalette::WindowText);
    line->raise();

    // Tab runs through the fields, then the buttons, in their order.
    QWidget *previous = nullptr;
    for (QWidget *next : m_fields) {
        if (previous)
            setTabOrder(previous, next);
        previous = next;
    }
    for (QWidget *next : m_buttons) {
        setTabOrder(previous, next);
        previous = next;
    }
    field(calculator::Field::Salary)->setFocus();
}

void CalculatorWindow::createLabels()
{
    for (const auto &[text, box, line] : windowLabels()) {
        const QString words = tr(text);
        auto *label = new QLabel(line < 0 ? words : words.section(QLatin1Char('\n'), line, line), this);
        label->setObjectName(QString::fromLatin1(box.name));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(ui::twipsRect(box.left, box.top, box.width, box.height));
        label->setAutoFillBackground(true);
        label->setBackgroundRole(QPalette::Button);
        label->setForegroundRole(QPalette::WindowText);
        label->setCursor(Qt::ArrowCursor);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText,
                     box.colour == kButtonTextColour ? pal.color(QPalette::ButtonText) : QColor::fromRgb(box.colour));
        label->setPalette(pal);
        if (box.face == LabelFace::Heading)
            label->setFont(ui::fonts::face(QStringLiteral("MS Sans Serif"), 8.25, true));
        else if (box.face == LabelFace::Small)
            label->setFont(ui::fonts::face(QStringLiteral("Arial"), 6.75));
        label->lower();
    }
}

void CalculatorWindow::createFields()
{
    const QCursor pen = ui::iconCursor(QStringLiteral(":/telvora/field-pointer.ico"));
    for (const FieldRow &row : kFields) {
        auto *edit = new field::AmountField(this);
        edit->setObjectName(QString::fromLatin1(row.name));
        edit->setGeometry(ui::twipsRect(row.left, row.top, row.width, 285));
        edit->setReadOnly(isResult(row.role));
        edit->setKeepsSelection(row.keepsSelection);
        // The label's lines read as one name.
        edit->setAccessibleName(tr(row.caption.data()).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        edit->setAccessibleDescription(*row.description ? tr(row.description) : QString());
        QPalette pal = edit->palette();
        pal.setColor(QPalette::Base, QColor::fromRgb(row.background));
        edit->setPalette(pal);
        edit->setCursor(row.penPointer ? pen : QCursor(Qt::IBeamCursor));
        connect(edit, &field::AmountField::editTooLong, this, &CalculatorWindow::tellTooLong);
        m_fields[static_cast<std::size_t>(row.field)] = edit;
    }
}

void CalculatorWindow::createButtons()
{
    for (const ButtonRow &row : kButtons) {
        auto *b = new QPushButton(tr(row.caption), this);
        b->setObjectName(QString::fromLatin1(row.name));
        b->setGeometry(ui::twipsRect(row.left, row.top, row.width, row.height));
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setCursor(Qt::ArrowCursor);
        connect(b, &QPushButton::clicked, this, row.clicked);
        m_buttons.push_back(b);
    }
}

void CalculatorWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter clicks the button that has the focus, as Space does. The window
    // has no default button, so Enter in a field clicks nothing.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Auto-repeat is left out so that holding Enter clicks once, not again and again; those
    // repeats, like other keys, go to the base class.
    if (auto *focused = qobject_cast<QPushButton *>(focusWidget()); enter && focused && !event->isAutoRepeat()) {
        focused->click();
        // The key is used up: passing it on could let the base class act on it again.
        return;
    }
    ui::TopLevelWindow::keyPressEvent(event);
}

namespace {

// A text as UTF-8, converted a stretch at a time: a field of megabytes is
// not held twice more on the way, as toStdString() holds it (a byte array,
// then the string).
std::string utf8(const QString &text)
{
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    QStringEncoder encoder(QStringEncoder::Utf8);
    constexpr qsizetype kStretch = qsizetype{1} << 16;
    for (qsizetype at = 0; at < text.size(); at += kStretch) {
        const QByteArray part = encoder.encode(QStringView(text).mid(at, kStretch));
        out.append(part.constData(), static_cast<std::size_t>(part.size()));
    }
    return out;
}

} // namespace

calculator::FieldTexts CalculatorWindow::texts() const
{
    calculator::FieldTexts t;
    for (int i = 0; i < calculator::kFieldCount; ++i)
        t[static_cast<std::size_t>(i)] = utf8(m_fields[static_cast<std::size_t>(i)]->text());
    return t;
}

void CalculatorWindow::setTexts(const calculator::FieldTexts &t)
{
    // Only changed texts are written: setText() moves the caret to the end
    // and drops the selection a field may be keeping.
    for (int i = 0; i < calculator::kFieldCount; ++i) {
        const QString text = QString::fromStdString(t[static_cast<std::size_t>(i)]);
        field::AmountField *f = m_fields[static_cast<std::size_t>(i)];
        // If the calculation leaves the salary text alone, for example, its selection survives a
        // click on Kira.
        if (f->text() != text)
            f->setText(text);
    }
}

void CalculatorWindow::compute()
{
    calculator::FieldTexts t = texts();
    const calculator::FailedSteps failed = calculator::compute(t);
    const std::string tooLarge = tr("Terlalu besar").toStdString();
    for (std::size_t i = 0; i < t.size(); ++i)
        if (failed.test(i))
            t[i] = tooLarge;
    setTexts(t);
    announce(resultsSpoken());
}

QString CalculatorWindow::resultsSpoken() const
{
    // The two figures the user asked for, each after its label.
    const auto said = [this](calculator::Field f) {
        const field::AmountField *shown = field(f);
        return shown->accessibleName() + QLatin1Char(' ') + shown->text().trimmed();
    };
    // With 12000 and 300 in the fields the text is "C. Pendapatan Bersih Yang Layak Dizakat (A-B)
    // 12000. Zakat Yang Wajib Dibayar 300."
    return said(calculator::Field::NetIncome) + QStringLiteral(". ") + said(calculator::Field::Zakat)
           + QLatin1Char('.');
}

void CalculatorWindow::clearFields()
{
    calculator::FieldTexts t = texts();
    calculator::clear(t);
    setTexts(t);
    // The fields that were blank before look the same emptied: a screen
    // reader is told that the click did its work.
    announce(tr("Semua ruangan dikosongkan."));
}

void CalculatorWindow::announce(const QString &message)
{
    m_announcer->announce(message);
}

void CalculatorWindow::replaceAnnouncement(const QString &message)
{
    m_announcer->replace(message);
}

QString CalculatorWindow::announced() const
{
    return m_announcer->message();
}

QString authorBoxText()
{
    const auto s = [](std::string_view text) { return QString::fromUtf8(text); };
    return s(base::kAuthorCard.name) + QLatin1Char('\n') + s(base::kAuthorCard.institution) + QLatin1Char('\n')
           + s(base::kAuthorCard.postalLine) + QLatin1Char('\n')
           + QCoreApplication::translate("telvora::calculator::CalculatorWindow", "Tel: ")
           + s(base::kAuthorCard.telephone) + QLatin1Char('\n')
           + QCoreApplication::translate("telvora::calculator::CalculatorWindow", "E-mail: ")
           + s(base::kAuthorCard.email);
}

void CalculatorWindow::tellTooLong(qsizetype length)
{
    if (m_tooLongBox)
        return;
    m_tooLongBox = new QMessageBox(QMessageBox::Warning, windowTitle(), QString(), QMessageBox::Ok, this);
    m_tooLongBox->setObjectName(QStringLiteral("textTooLongBox"));
    m_tooLongBox->setAttribute(Qt::WA_DeleteOnClose);
    m_tooLongBox->setTextFormat(Qt::PlainText);
    m_tooLongBox->setText(tr("Teks itu terlalu panjang untuk ruangan ini: ruangan akan memegang %1 aksara, "
                             "sedangkan ia boleh memegang paling banyak %2. Tiada apa-apa yang diubah.")
                              .arg(length)
                              .arg(field::AmountField::kMaxLength));
    // Window-modal and shown at once: the edit's handler returns first.
    m_tooLongBox->open();
}

void CalculatorWindow::showAuthor()
{
    QMessageBox box(QMessageBox::NoIcon, tr("Pengarang"), QString(), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("authorBox"));
    box.setTextFormat(Qt::PlainText);
    box.setText(authorBoxText());
    box.exec();
}

} // namespace telvora::calculator
