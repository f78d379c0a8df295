// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// The calculator's fields, one row each: where the window puts a field and
// its label and how they look, what a screen reader calls it, what the
// computation does with it and what the statement prints beside it. The
// window, the computation and the statement all walk this one table, so a
// new field is one row here (and an enumerator of Field).

#include "base/translatable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace telvora::calculator {

// The fields in the order the window numbers them (and Tab visits them).
enum class Field : std::size_t {
    Salary,
    Allowances,
    Bonus,
    Oneself,
    Spouse,
    Children,
    GiftsToParents,
    Epf,
    TabungHaji,
    PaidByInstitution, // to an institution that pays zakat for its members
    TotalIncome,
    TotalSpending,
    NetIncome,
    Zakat,
};

// What the computation does with a field. An input is typed by the user and
// counted in its section's total; a result is written by "Kira".
enum class Role {
    Income,        // an input of section A
    Spending,      // an input of section B
    TotalIncome,   // the sum of the Income fields
    TotalSpending, // the sum of the Spending fields
    NetIncome,     // the total income less the total spending
    Zakat,         // the zakat on the net income
};

constexpr bool isResult(Role r)
{
    return r != Role::Income && r != Role::Spending;
}

// The three sections of the form, and of the statement, in their order.
enum class Section { Income, Spending, Net };

constexpr Section sectionOf(Role r)
{
    switch (r) {
    case Role::Income:
    case Role::TotalIncome:
        return Section::Income;
    case Role::Spending:
    case Role::TotalSpending:
        return Section::Spending;
    case Role::NetIncome:
    case Role::Zakat:
        break;
    }
    return Section::Net;
}

// The words of the table are Malay; the window translates its own in the
// context kWindowWords, the statement its own in kStatementWords (the
// contexts lupdate files them under).
inline constexpr const char *kWindowWords = "telvora::calculator::CalculatorWindow";
inline constexpr const char *kStatementWords = "telvora::calculator::Statement";

// The headings of sections A and B; a screen reader says them after the
// name of each of their fields.
inline constexpr const char *kIncomeHeading =
    QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow", "A. Pendapatan Dari Semua Sumber (Setahun)");
inline constexpr const char *kSpendingHeading =
    QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow", "B. Perbelanjaan Yang Dibenarkan (Setahun)");

// The fields' backgrounds, as 0xRRGGBB.
inline constexpr std::uint32_t kIncomeColour = 0xFFFFC0;
inline constexpr std::uint32_t kSpendingColour = 0xC0FFFF;
inline constexpr std::uint32_t kResultColour = 0x00FF00;
inline constexpr std::uint32_t kZakatColour = 0x00C000;

// The face a label is shown in: the window's, the bold of a heading, or the
// small Arial of a note.
enum class LabelFace { Window, Heading, Small };

// A label's colour that is the system's button-text colour, not a fixed one.
inline constexpr std::uint32_t kButtonTextColour = 0xFFFFFFFF;

// Where the window puts a label, and how it looks.
struct LabelBox {
    const char *name = nullptr;                   // the window's object name; none: no label
    int left = 0, top = 0, width = 0, height = 0; // twips in the window
    std::uint32_t colour = 0;                     // 0xRRGGBB, or kButtonTextColour
    LabelFace face = LabelFace::Window;
};

// A field's caption has at most this many lines, each a label of its own.
inline constexpr std::size_t kMaxCaptionLines = 3;

struct FieldRow {
    Field field;
    Role role;
    const char *name;         // the window's object name
    int left, top, width;     // twips in the window; every field is 285 high
    std::uint32_t background; // 0xRRGGBB
    const char *initial;      // the text the window starts with
    // What its label says, one window line to each '\n'; a screen reader
    // reads the lines as one name.
    std::string_view caption;
    const char *description; // what a screen reader adds to the name
    bool keepsSelection;     // highlighted while another control has the focus
    bool penPointer;         // the pen pointer instead of the text pointer
    const char *printed;     // the statement's label before its " = "
    // The labels of the caption's lines, in order; one a line.
    LabelBox labels[kMaxCaptionLines];
};

// In the order of Field. Within a section the statement prints the rows in
// this order too, and "Kira" runs the result rows in it, so a result comes
// after every field it reads.
// clang-format off
inline constexpr FieldRow kFields[] = {
    {Field::Salary, Role::Income, "salaryField", 2400, 240, 1575, kIncomeColour, "",
     QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow", "Gaji"), kIncomeHeading,
     true, true, QT_TRANSLATE_NOOP("telvora::calculator::Statement", "  Gaji"),
     {{"salaryLabel", 360, 240, 1095, 255, 0x000000}}},

    {Field::Allowances, Role::Income, "allowancesField", 2400, 600, 1575, kIncomeColour, "",
     QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow", "Elaun"), kIncomeHeading,
     true, false, QT_TRANSLATE_NOOP("telvora::calculator::Statement", "  Elaun"),
     {{"allowancesLabel", 360, 600, 1095, 255, 0x000000}}},

    {Field::Bonus, Role::Income, "bonusField", 2400, 960, 1575, kIncomeColour, " ",
     QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow", "Bonus"), kIncomeHeading,
     true, false, QT_TRANSLATE_NOOP("telvora::calculator::Statement", "  Bonus"),
     {{"bonusLabel", 360, 960, 1095, 255, 0x400040}}},

    {Field::Oneself, Role::Spending, "oneselfField", 2400, 1920, 1575, kSpendingColour, "",
     QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow", "Diri"), kSpendingHeading,
     false, false, QT_TRANSLATE_NOOP("telvora::calculator::Statement", "  Diri"),
     {{"oneselfLabel", 360, 1920, 735, 255, kButtonTextColour}}},

    {Field::Spouse, Role::Spending, "spouseField", 2400, 2280, 1575, kSpendingColour, " ",
     QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow", "Isteri"), kSpendingHeading,
     false, false, QT_TRANSLATE_NOOP("telvora::calculator::Statement", "  Isteri"),
     {{"spouseLabel", 360, 2280, 735, 255, kButtonTextColour}}},

    {Field::Children, Role::Spending, "childrenField", 2400, 2640, 1575, kSpendingColour, " ",
     QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow", "Anak-anak"), kSpendingHeading,
     false, false, QT_TRANSLATE_NOOP("telvora::calculator::Statement", "  Anak-anak"),
     {{"childrenLabel", 360, 2640, 975, 255, kButtonTextColour}}},

    {Field::GiftsToParents, Role::Spending, "giftsToParentsField", 2400, 3000, 1575, kSpendingColour, " ",
     QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow", "Pemberian Ibu bapa"), kSpendingHeading,
     false, false, QT_TRANSLATE_NOOP("telvora::calculator::Statement", "  Pemberian Ibu-bapa"),
     {{"giftsToParentsLabel", 360, 3000, 1575, 255, kButtonTextColour}}},

    {Field::Epf, Role::Spending, "epfField", 2400, 3360, 1575, kSpendingColour, " ",
     QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow", "Caruman KWSP"), kSpendingHeading,
     false, false, QT_TRANSLATE_NOOP("telvora::calculator::Statement", "  Caruman KWSP"),
     {{"epfLabel", 360, 3360, 1695, 255, kButtonTextColour}}},

    {Field::TabungHaji, Role::Spending, "tabungHajiField", 2400, 3720, 1575, kSpendingColour, " ",
     QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow", "Caruman Tabung Haji"), kSpendingHeading,
     false, false, QT_TRANSLATE_NOOP("telvora::calculator::Statement", "  Caruman Tabung Haji"),
     {{"tabungHajiLabel", 360, 3720, 1695, 255, kButtonTextColour}}},

    {Field::PaidByInstitution, Role::Spending, "paidByInstitutionField", 2760, 4080, 1220, kSpendingColour, " ",
     QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow",
                       "Caruman kepada institusi / koperasi\nyang telah memberi zakat bagi pihak\nahli."),
     kSpendingHeading,
     false, false, QT_TRANSLATE_NOOP("telvora::calculator::Statement", "Caruman kpd institusi yg mbayar zakat utk ahli"),
     {{"paidByInstitutionLabel", 120, 4080, 2535, 255, kButtonTextColour},
      {"paidByInstitutionSecondLine", 120, 4320, 2775, 255, kButtonTextColour},
      {"paidByInstitutionLastLine", 120, 4560, 855, 255, kButtonTextColour}}},

    {Field::TotalIncome, Role::TotalIncome, "totalIncomeField", 2400, 1320, 1575, kResultColour, " ",
     QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow", "JUMLAH"), kIncomeHeading,
     false, false, QT_TRANSLATE_NOOP("telvora::calculator::Statement", "  JUMLAH "),
     {{"totalIncomeLabel", 360, 1320, 1335, 255, 0x0000C0}}},

    {Field::TotalSpending, Role::TotalSpending, "totalSpendingField", 2400, 4753, 1575, kResultColour, " ",
     QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow", "JUMLAH"), kSpendingHeading,
     false, false, QT_TRANSLATE_NOOP("telvora::calculator::Statement", "JUMLAH"),
     {{"totalSpendingLabel", 1320, 4800, 975, 255, 0x0000FF}}},

    {Field::NetIncome, Role::NetIncome, "netIncomeField", 2400, 5760, 1575, kResultColour, "",
     QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow", "C. Pendapatan Bersih Yang Layak Dizakat (A-B)"), "",
     //: The end of the statement's note on the nisab, which begins on the line above.
     false, false, QT_TRANSLATE_NOOP("telvora::calculator::Statement", "    RM2961.98) maka tidak dikenakan zakat"),
     {{"netIncomeHeading", 0, 5160, 4455, 255, 0x0000C0, LabelFace::Heading}}},

    {Field::Zakat, Role::Zakat, "zakatField", 2640, 6210, 1350, kZakatColour, "",
     QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow", "Zakat Yang Wajib Dibayar"),
     QT_TRANSLATE_NOOP("telvora::calculator::CalculatorWindow", "JUMLAH YANG DIKENAKAN ZAKAT"),
     false, false, QT_TRANSLATE_NOOP("telvora::calculator::Statement", "   JUMLAH YANG KENA ZAKAT"),
     {{"zakatHeading", 240, 6120, 2415, 255, 0x0000C0, LabelFace::Heading}}},
};
// clang-format on

inline constexpr int kFieldCount = static_cast<int>(std::size(kFields));

constexpr bool rowsFollowTheFields()
{
    for (std::size_t i = 0; i < std::size(kFields); ++i)
        if (kFields[i].field != Field(i))
            return false;
    return true;
}
static_assert(rowsFollowTheFields(), "one row a field, in the order of Field");

constexpr const FieldRow &row(Field f)
{
    return kFields[static_cast<std::size_t>(f)];
}

// The field that has a result's role (each belongs to one field).
constexpr Field fieldWith(Role r)
{
    for (const FieldRow &row : kFields)
        if (row.role == r)
            return row.field;
    return Field(std::size(kFields));
}

constexpr bool eachResultIsOneField()
{
    for (Role r : {Role::TotalIncome, Role::TotalSpending, Role::NetIncome, Role::Zakat}) {
        int n = 0;
        for (const FieldRow &row : kFields)
            n += row.role == r ? 1 : 0;
        if (n != 1)
            return false;
    }
    return true;
}
static_assert(eachResultIsOneField(), "one field for each result");

constexpr bool eachCaptionLineHasOneLabel()
{
    for (const FieldRow &row : kFields) {
        std::size_t lines = 1;
        for (const char c : row.caption)
            lines += c == '\n' ? 1 : 0;
        for (std::size_t n = 0; n < kMaxCaptionLines; ++n)
            if ((row.labels[n].name != nullptr) != (n < lines))
                return false;
    }
    return true;
}
static_assert(eachCaptionLineHasOneLabel(), "one label a line of the caption");

using FieldTexts = std::array<std::string, kFieldCount>;

inline std::string &field(FieldTexts &t, Field f)
{
    return t[static_cast<std::size_t>(f)];
}
inline const std::string &field(const FieldTexts &t, Field f)
{
    return t[static_cast<std::size_t>(f)];
}

// The texts of the window as it opens.
inline FieldTexts initialTexts()
{
    FieldTexts t;
    for (const FieldRow &row : kFields)
        field(t, row.field) = row.initial;
    return t;
}

} // namespace telvora::calculator
