// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "calculatorwindow.h"

#include "amountfield.h"
#include "authorcard.h"
#include "fonts.h"
#include "twips.h"

#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>

namespace telvora {
namespace {

constexpr QRgb kIncome = 0xFFFFC0;
constexpr QRgb kSpending = 0xC0FFFF;
constexpr QRgb kResult = 0x00FF00;
constexpr QRgb kZakat = 0x00C000;

struct FieldLayout {
    int left, top, width;
    QRgb background;
    bool readOnly;
    const char *initial;
    const char *accessibleName;
    const char *description;
};

// Text1..Text14, in their numbering.
// clang-format off
constexpr FieldLayout kFields[calc::kFieldCount] = {
    {2400, 240, 1575, kIncome, false, "", "Gaji", "A. Pendapatan Dari Semua Sumber (Setahun)"},
    {2400, 600, 1575, kIncome, false, "", "Elaun", "A. Pendapatan Dari Semua Sumber (Setahun)"},
    {2400, 960, 1575, kIncome, false, " ", "Bonus", "A. Pendapatan Dari Semua Sumber (Setahun)"},
    {2400, 1920, 1575, kSpending, false, "", "Diri", "B. Perbelanjaan Yang Dibenarkan (Setahun)"},
    {2400, 2280, 1575, kSpending, false, " ", "Isteri", "B. Perbelanjaan Yang Dibenarkan (Setahun)"},
    {2400, 2640, 1575, kSpending, false, " ", "Anak-anak", "B. Perbelanjaan Yang Dibenarkan (Setahun)"},
    {2400, 3000, 1575, kSpending, false, " ", "Pemberian Ibu bapa", "B. Perbelanjaan Yang Dibenarkan (Setahun)"},
    {2400, 3360, 1575, kSpending, false, " ", "Caruman KWSP", "B. Perbelanjaan Yang Dibenarkan (Setahun)"},
    {2400, 3720, 1575, kSpending, false, " ", "Caruman Tabung Haji", "B. Perbelanjaan Yang Dibenarkan (Setahun)"},
    {2760, 4080, 1220, kSpending, false, " ",
     "Caruman kepada institusi / koperasi yang telah memberi zakat bagi pihak ahli.",
     "B. Perbelanjaan Yang Dibenarkan (Setahun)"},
    {2400, 1320, 1575, kResult, true, " ", "JUMLAH", "A. Pendapatan Dari Semua Sumber (Setahun)"},
    {2400, 4753, 1575, kResult, true, " ", "JUMLAH", "B. Perbelanjaan Yang Dibenarkan (Setahun)"},
    {2400, 5760, 1575, kResult, true, "", "C. Pendapatan Bersih Yang Layak Dizakat (A-B)", ""},
    {2640, 6210, 1350, kZakat, true, "", "Zakat Yang Wajib Dibayar", "JUMLAH YANG DIKENAKAN ZAKAT"},
};
// clang-format on

struct LabelLayout {
    const char *name;
    const char *caption;
    int left, top, width, height;
    QRgb colour; // 0xFFFFFFFF: the system's button-text colour
    enum Font { Default, Bold, SmallArial } font;
};

constexpr QRgb kDefaultText = 0xFFFFFFFF;

// clang-format off
constexpr LabelLayout kLabels[] = {
    {"Label1", "A. Pendapatan Dari Semua Sumber (Setahun)", 120, 0, 4455, 255, 0x0000C0, LabelLayout::Bold},
    {"Label2_0", "Gaji", 360, 240, 1095, 255, 0x000000, LabelLayout::Default},
    {"Label3", "Elaun", 360, 600, 1095, 255, 0x000000, LabelLayout::Default},
    {"Label2_1", "Bonus", 360, 960, 1095, 255, 0x400040, LabelLayout::Default},
    {"Label8_0", "JUMLAH", 360, 1320, 1335, 255, 0x0000C0, LabelLayout::Default},
    {"Label4_0", "B. Perbelanjaan Yang Dibenarkan (Setahun)", 120, 1680, 4455, 255, 0x0000C0, LabelLayout::Bold},
    {"Label5_0", "Diri", 360, 1920, 735, 255, kDefaultText, LabelLayout::Default},
    {"Label5_1", "Isteri", 360, 2280, 735, 255, kDefaultText, LabelLayout::Default},
    {"Label5_2", "Anak-anak", 360, 2640, 975, 255, kDefaultText, LabelLayout::Default},
    {"Label5_3", "Pemberian Ibu bapa", 360, 3000, 1575, 255, kDefaultText, LabelLayout::Default},
    {"Label5_4", "Caruman KWSP", 360, 3360, 1695, 255, kDefaultText, LabelLayout::Default},
    {"Label5_5", "Caruman Tabung Haji", 360, 3720, 1695, 255, kDefaultText, LabelLayout::Default},
    {"Label5_6", "Caruman kepada institusi / koperasi", 120, 4080, 2535, 255, kDefaultText, LabelLayout::Default},
    {"Label6", "yang telah memberi zakat bagi pihak", 120, 4320, 2775, 255, kDefaultText, LabelLayout::Default},
    {"Label7", "ahli.", 120, 4560, 855, 255, kDefaultText, LabelLayout::Default},
    {"Label8_1", "JUMLAH", 1320, 4800, 975, 255, 0x0000FF, LabelLayout::Default},
    {"Label4_1", "C. Pendapatan Bersih Yang Layak Dizakat (A-B)", 0, 5160, 4455, 255, 0x0000C0, LabelLayout::Bold},
    {"Label9",
     "Jika pendapatan kurang dari paras nisab (Nov 2001 = RM2,961.98). maka tidak dikenakan zakat. Jika lebih dari "
     "nisab, dikenakan zakat.",
     240, 5400, 3975, 615, 0xFF0000, LabelLayout::SmallArial},
    {"Label10", "Zakat Yang Wajib Dibayar", 240, 6120, 2415, 255, 0x0000C0, LabelLayout::Bold},
    {"Label11", "JUMLAH YANG DIKENAKAN ZAKAT", 240, 6360, 2775, 255, 0x0000FF, LabelLayout::SmallArial},
};
// clang-format on

struct ButtonLayout {
    const char *caption;
    int left, top, width, height;
};

// Command1..Command6.
// clang-format off
constexpr ButtonLayout kButtons[6] = {
    {"Kira", 3000, 6720, 975, 375},       {"Pengarang", 240, 6720, 1215, 375}, {"Padam", 3000, 7080, 975, 375},
    {"Keluar", 1560, 6720, 1335, 375},    {"Cetak Data", 1560, 7080, 1335, 375},
    {"Cetak Form", 240, 7080, 1215, 375},
};
// clang-format on

QCursor iconCursor(const QString &path, int size, QPoint hotSpot)
{
    const QPixmap pixmap = QIcon(path).pixmap(size, size);
    return QCursor(pixmap, hotSpot.x(), hotSpot.y());
}

} // namespace

CalculatorWindow::CalculatorWindow(Forms &forms, Actions actions)
    : Form(forms, QString::fromLatin1(Name),
           Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
               | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_actions(std::move(actions))
{
    setWindowTitle(QStringLiteral("Kalkulator Telvora ::"));
    setWindowIcon(QIcon(QStringLiteral(":/telvora/calculator.ico")));
    setFont(fonts::defaultFont());
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    setCursor(iconCursor(QStringLiteral(":/telvora/calculator-pointer.ico"), 32, {0, 0}));
    setGeometry(twipsRect(4170, 870, 4275, 7515));
    setFixedSize(size());

    createLabels();
    createFields();
    createButtons();

    // Line1 lies above the labels whose boxes reach down to it.
    auto *line = new QWidget(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setGeometry(px(120), px(6600), px(4080) - px(120) + 1, 1);
    line->setAutoFillBackground(true);
    line->setBackgroundRole(QPalette::WindowText);
    line->raise();

    for (int i = 1; i < calc::kFieldCount; ++i)
        setTabOrder(field(i), field(i + 1));
    setTabOrder(field(calc::kFieldCount), button(1));
    for (int i = 1; i < 6; ++i)
        setTabOrder(button(i), button(i + 1));
    field(1)->setFocus();
}

void CalculatorWindow::createLabels()
{
    for (const LabelLayout &row : kLabels) {
        auto *label = new QLabel(QString::fromUtf8(row.caption), this);
        label->setObjectName(QString::fromLatin1(row.name));
        label->setTextFormat(Qt::PlainText);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(twipsRect(row.left, row.top, row.width, row.height));
        label->setAutoFillBackground(true);
        label->setBackgroundRole(QPalette::Button);
        label->setForegroundRole(QPalette::WindowText);
        label->setCursor(Qt::ArrowCursor);
        QPalette pal = label->palette();
        pal.setColor(QPalette::WindowText,
                     row.colour == kDefaultText ? pal.color(QPalette::ButtonText) : QColor::fromRgb(row.colour));
        label->setPalette(pal);
        if (row.font == LabelLayout::Bold)
            label->setFont(fonts::face(QStringLiteral("MS Sans Serif"), 8.25, true));
        else if (row.font == LabelLayout::SmallArial)
            label->setFont(fonts::face(QStringLiteral("Arial"), 6.75));
        label->lower();
    }
}

void CalculatorWindow::createFields()
{
    const QCursor pen = iconCursor(QStringLiteral(":/telvora/field-pointer.ico"), 32, {0, 0});
    for (int i = 0; i < calc::kFieldCount; ++i) {
        const FieldLayout &row = kFields[i];
        auto *edit = new AmountField(this);
        edit->setObjectName(QStringLiteral("Text%1").arg(i + 1));
        edit->setGeometry(twipsRect(row.left, row.top, row.width, 285));
        edit->setText(QString::fromLatin1(row.initial));
        edit->setReadOnly(row.readOnly);
        edit->setKeepsSelection(i < 3);
        edit->setAccessibleName(QString::fromUtf8(row.accessibleName));
        edit->setAccessibleDescription(QString::fromUtf8(row.description));
        QPalette pal = edit->palette();
        pal.setColor(QPalette::Base, QColor::fromRgb(row.background));
        edit->setPalette(pal);
        // A read-only line edit shows the arrow; these fields keep the text
        // pointer, and the first its own.
        edit->setCursor(i == 0 ? pen : QCursor(Qt::IBeamCursor));
        m_fields[static_cast<std::size_t>(i)] = edit;
    }
}

void CalculatorWindow::createButtons()
{
    for (int i = 0; i < 6; ++i) {
        const ButtonLayout &row = kButtons[i];
        auto *b = new QPushButton(QString::fromLatin1(row.caption), this);
        b->setObjectName(QStringLiteral("Command%1").arg(i + 1));
        b->setGeometry(twipsRect(row.left, row.top, row.width, row.height));
        b->setAutoDefault(false);
        b->setDefault(false);
        b->setCursor(Qt::ArrowCursor);
        m_buttons[static_cast<std::size_t>(i)] = b;
    }
    connect(button(1), &QPushButton::clicked, this, &CalculatorWindow::Command1_Click);
    connect(button(2), &QPushButton::clicked, this, &CalculatorWindow::Command2_Click);
    connect(button(3), &QPushButton::clicked, this, &CalculatorWindow::Command3_Click);
    connect(button(4), &QPushButton::clicked, this, [this] {
        if (m_actions.leave)
            m_actions.leave(*this);
    });
    connect(button(5), &QPushButton::clicked, this, [this] {
        if (m_actions.printStatement)
            m_actions.printStatement(*this);
    });
    connect(button(6), &QPushButton::clicked, this, [this] {
        if (m_actions.printWindow)
            m_actions.printWindow(*this);
    });
}

void CalculatorWindow::keyPressEvent(QKeyEvent *event)
{
    // Enter clicks the button that has the focus, as Space does. The window
    // has no default button, so Enter in a field clicks nothing.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (auto *focused = qobject_cast<QPushButton *>(focusWidget()); enter && focused && !event->isAutoRepeat()) {
        focused->click();
        return;
    }
    Form::keyPressEvent(event);
}

calc::FieldTexts CalculatorWindow::texts() const
{
    calc::FieldTexts t;
    for (int i = 0; i < calc::kFieldCount; ++i)
        t[static_cast<std::size_t>(i)] = m_fields[static_cast<std::size_t>(i)]->text().toStdString();
    return t;
}

void CalculatorWindow::setTexts(const calc::FieldTexts &t)
{
    for (int i = 0; i < calc::kFieldCount; ++i) {
        const QString text = QString::fromStdString(t[static_cast<std::size_t>(i)]);
        AmountField *f = m_fields[static_cast<std::size_t>(i)];
        if (f->text() != text)
            f->setText(text);
    }
}

void CalculatorWindow::Command1_Click()
{
    calc::FieldTexts t = texts();
    calc::compute(t);
    setTexts(t);
}

void CalculatorWindow::Command3_Click()
{
    calc::FieldTexts t = texts();
    calc::clear(t);
    setTexts(t);
}

QString authorBoxText()
{
    const auto s = [](std::string_view v) { return QString::fromUtf8(v.data(), static_cast<qsizetype>(v.size())); };
    return s(kAuthorCard.Name) + QLatin1Char('\n') + s(kAuthorCard.Institution) + QLatin1Char('\n')
           + s(kAuthorCard.PostalLine) + QLatin1Char('\n') + QStringLiteral("Tel: ") + s(kAuthorCard.Telephone)
           + QLatin1Char('\n') + QStringLiteral("E-mail: ") + s(kAuthorCard.Email);
}

void CalculatorWindow::Command2_Click()
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Pengarang"), QString(), QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("AuthorBox"));
    box.setTextFormat(Qt::PlainText);
    box.setText(authorBoxText());
    box.exec();
}

} // namespace telvora
