// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#pragma once

// The calculator's fields, one row each: where the window puts a field and
// how it looks, what a screen reader calls it, what the computation does with
// it and what the statement prints beside it. The window, the computation
// and the statement all walk this one table, so a new field is one row here
// (and an enumerator of Field), plus its layout numbers: its place below, its
// label's place in the window's label table.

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

// The headings of sections A and B; a screen reader says them after the
// name of each of their fields.
inline constexpr const char *kIncomeHeading = "A. Pendapatan Dari Semua Sumber (Setahun)";
inline constexpr const char *kSpendingHeading = "B. Perbelanjaan Yang Dibenarkan (Setahun)";

// The fields' backgrounds, as 0xRRGGBB.
inline constexpr std::uint32_t kIncomeColour = 0xFFFFC0;
inline constexpr std::uint32_t kSpendingColour = 0xC0FFFF;
inline constexpr std::uint32_t kResultColour = 0x00FF00;
inline constexpr std::uint32_t kZakatColour = 0x00C000;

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
};

// In the order of Field. Within a section the statement prints the rows in
// this order too, and "Kira" runs the result rows in it, so a result comes
// after every field it reads.
// clang-format off
inline constexpr FieldRow kFields[] = {
    {Field::Salary, Role::Income, "salaryField", 2400, 240, 1575, kIncomeColour, "",
     "Gaji", kIncomeHeading, true, true, "  Gaji"},
    {Field::Allowances, Role::Income, "allowancesField", 2400, 600, 1575, kIncomeColour, "",
     "Elaun", kIncomeHeading, true, false, "  Elaun"},
    {Field::Bonus, Role::Income, "bonusField", 2400, 960, 1575, kIncomeColour, " ",
     "Bonus", kIncomeHeading, true, false, "  Bonus"},
    {Field::Oneself, Role::Spending, "oneselfField", 2400, 1920, 1575, kSpendingColour, "",
     "Diri", kSpendingHeading, false, false, "  Diri"},
    {Field::Spouse, Role::Spending, "spouseField", 2400, 2280, 1575, kSpendingColour, " ",
     "Isteri", kSpendingHeading, false, false, "  Isteri"},
    {Field::Children, Role::Spending, "childrenField", 2400, 2640, 1575, kSpendingColour, " ",
     "Anak-anak", kSpendingHeading, false, false, "  Anak-anak"},
    {Field::GiftsToParents, Role::Spending, "giftsToParentsField", 2400, 3000, 1575, kSpendingColour, " ",
     "Pemberian Ibu bapa", kSpendingHeading, false, false, "  Pemberian Ibu-bapa"},
    {Field::Epf, Role::Spending, "epfField", 2400, 3360, 1575, kSpendingColour, " ",
     "Caruman KWSP", kSpendingHeading, false, false, "  Caruman KWSP"},
    {Field::TabungHaji, Role::Spending, "tabungHajiField", 2400, 3720, 1575, kSpendingColour, " ",
     "Caruman Tabung Haji", kSpendingHeading, false, false, "  Caruman Tabung Haji"},
    {Field::PaidByInstitution, Role::Spending, "paidByInstitutionField", 2760, 4080, 1220, kSpendingColour, " ",
     "Caruman kepada institusi / koperasi\nyang telah memberi zakat bagi pihak\nahli.", kSpendingHeading,
     false, false, "Caruman kpd institusi yg mbayar zakat utk ahli"},
    {Field::TotalIncome, Role::TotalIncome, "totalIncomeField", 2400, 1320, 1575, kResultColour, " ",
     "JUMLAH", kIncomeHeading, false, false, "  JUMLAH "},
    {Field::TotalSpending, Role::TotalSpending, "totalSpendingField", 2400, 4753, 1575, kResultColour, " ",
     "JUMLAH", kSpendingHeading, false, false, "JUMLAH"},
    {Field::NetIncome, Role::NetIncome, "netIncomeField", 2400, 5760, 1575, kResultColour, "",
     "C. Pendapatan Bersih Yang Layak Dizakat (A-B)", "", false, false, "    RM2961.98) maka tidak dikenakan zakat"},
    {Field::Zakat, Role::Zakat, "zakatField", 2640, 6210, 1350, kZakatColour, "",
     "Zakat Yang Wajib Dibayar", "JUMLAH YANG DIKENAKAN ZAKAT", false, false, "   JUMLAH YANG KENA ZAKAT"},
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

// Line n (from 0) of a field's label; empty past its last line.
constexpr std::string_view captionLine(Field f, int n)
{
    std::string_view rest = row(f).caption;
    for (; n > 0 && !rest.empty(); --n) {
        const std::size_t end = rest.find('\n');
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    return rest.substr(0, rest.find('\n'));
}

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
