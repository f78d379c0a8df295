// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "calculator/statement.h"

#include <gtest/gtest.h>

using namespace telvora;
using namespace telvora::base;
using namespace telvora::printing;
using telvora::calculator::statementLines;

namespace {

// The statement as text, one line a row: columns as "@n", texts in brackets.
std::vector<std::string> render(const std::vector<PrintLine> &lines)
{
    // Items are joined with no separator, so a row shows their order and where one text ends and
    // the next begins: column 70, " = " and "T1" come out as @70[ = ][T1]. A line with no items
    // gives an empty string, while a line holding a single blank gives [ ], so the two stay
    // distinct.
    std::vector<std::string> out;
    for (const auto &line : lines) {
        std::string row;
        for (const auto &item : line)
            row += item.kind == PrintItem::Kind::Column ? "@" + std::to_string(item.column) : "[" + item.text + "]";
        out.push_back(row);
    }
    return out;
}

// The parts differ from one another so that the expected rows show which of them are printed: the
// author block has Inst, not Institusi Panjang, and IN, 00-0 and H get no row of their own.
constexpr AuthorCard kCard{"Nama", "Institusi Panjang", "Inst", "IN", "Poskod 1", "00-0", "a@example.org", "H"};

TEST(Statement, lays_out_all_49_lines)
{
    calculator::FieldTexts t;
    // Texts are numbered by their index, T1 at index 0, so a value on the wrong row shows at once.
    // The printed order is not the index order: T11 follows T3, and T12 follows T10.
    for (int i = 0; i < calculator::kFieldCount; ++i)
        t[static_cast<std::size_t>(i)] = "T" + std::to_string(i + 1);
    // clang-format off
    const std::vector<std::string> expected = {
        "", "", "", "", "", "", "", "",
        "@20[------------------------TELVORA -----------------------------]",
        "", "",
        "@20[A. Pendapatan Dari Semua Sumber (Setahun) ]",
        "@20[  Gaji]@70[ = ][T1]",
        "@20[  Elaun]@70[ = ][T2]",
        "@20[  Bonus]@70[ = ][T3]",
        "@20[  JUMLAH ]@70[ = ][T11]",
        "@70[ -------------------]",
        "@20[ --------------------------------------------------------------------------------------]",
        "",
        "@20[B. Perbelanjaan Yang Dibenarkan (Setahun)]",
        "@20[  Diri]@70[ = ][T4]",
        "@20[  Isteri]@70[ = ][T5]",
        "@20[  Anak-anak]@70[ = ][T6]",
        "@20[  Pemberian Ibu-bapa]@70[ = ][T7]",
        "@20[  Caruman KWSP]@70[ = ][T8]",
        "@20[  Caruman Tabung Haji]@70[ = ][T9]",
        "@20[Caruman kpd institusi yg mbayar zakat utk ahli]@70[ = ][T10]",
        "@20[JUMLAH]@70[ = ][T12]",
        "@70[ -------------------]",
        "@20[ --------------------------------------------------------------------------------------]",
        "",
        "@20[C. Pendapatan Bersih Yang layak Dizakat ( A-B)]",
        "@20[    Jika pendapatan kurang dari paras nisab (Nov 2001 =]",
        "@20[    RM2961.98) maka tidak dikenakan zakat]@70[ = ][T13]",
        "@20[   JUMLAH YANG KENA ZAKAT]@70[ = ][T14]",
        "@70[ -------------------]",
        "@20[ --------------------------------------------------------------------------------------]",
        "", "",
        "[ ]", "[ ]",
        "@20[ * $ => RM]",
        "[ ]",
        "@20[---------------------------------- Pengarang -------------------------------------]",
        "[ ]",
        "@35[Nama]", "@35[Inst]", "@35[Poskod 1]", "@35[a@example.org]",
    };
    // clang-format on
    EXPECT_EQ(render(statementLines(t, kCard)), expected);
}

TEST(Statement, rules_and_headings_have_their_exact_lengths)
{
    EXPECT_EQ(std::string(calculator::kLongRule).size(), 87u);
    EXPECT_EQ(std::string(calculator::kShortRule).size(), 20u);
    // Empty field texts will do, as the headings read below do not depend on them.
    const auto lines = statementLines({}, kCard);
    // Index 8 is the ninth line, after eight empty ones. Its item 0 is the column and item 1 the
    // text, where 24 dashes come before the name.
    EXPECT_EQ(lines[8][1].text.find("TELVORA"), 24u);
    // Above the author block's blank and its four lines.
    EXPECT_EQ(lines[lines.size() - 6][1].text, std::string(34, '-') + " Pengarang " + std::string(37, '-'));
}

// The line that prints a field: its label, then " = " and its text.
const PrintLine &lineOf(const std::vector<PrintLine> &lines, calculator::Field f)
{
    // A field's line has five items: column, label, column, " = " and the field's text. The size
    // is tested first, so that item 1 is not read from an empty line. The reference returned
    // points into the caller's vector and must not be used once that vector is assigned to again.
    for (const PrintLine &line : lines)
        if (line.size() == 5 && line[1].text == calculator::row(f).printed)
            return line;
    // ADD_FAILURE records the failure and lets the function go on to return a value; the fatal
    // ASSERT macros work only where nothing is returned.
    ADD_FAILURE() << "no line for " << calculator::row(f).name;
    return lines.front();
}

TEST(Statement, prints_field_texts_unchanged_even_when_empty_or_stale)
{
    using enum calculator::Field;
    calculator::FieldTexts cleared; // after "Padam"
    auto lines = statementLines(cleared, kCard);
    // Going through the field table means that a field added there is checked here too, and needs
    // a line with its printed label.
    for (const calculator::FieldRow &row : calculator::kFields) {
        const auto &line = lineOf(lines, row.field);
        EXPECT_EQ(line[3].text, " = ") << row.name;
        EXPECT_EQ(line.back().text, "") << row.name;
    }
    calculator::FieldTexts stale = calculator::initialTexts();
    // The total stays at $4.00 although an allowance of 7 stands beside the salary, so a statement
    // that added the figures up again would fail. The markup in the net income must come out
    // character for character.
    calculator::field(stale, Salary) = "$4.00";
    calculator::field(stale, Allowances) = "7";
    calculator::field(stale, Bonus) = " ";
    calculator::field(stale, TotalIncome) = "$4.00";
    calculator::field(stale, NetIncome) = "<b>x</b>";
    lines = statementLines(stale, kCard);
    EXPECT_EQ(lineOf(lines, Allowances).back().text, "7");
    EXPECT_EQ(lineOf(lines, TotalIncome).back().text, "$4.00");
    EXPECT_EQ(lineOf(lines, Bonus).back().text, " ");
    EXPECT_EQ(lineOf(lines, NetIncome).back().text, "<b>x</b>");
}

} // namespace
