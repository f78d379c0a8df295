// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "printing/statement.h"

#include <gtest/gtest.h>

using namespace telvora;
using namespace telvora::base;
using namespace telvora::printing;
using telvora::printing::statementLines;

namespace {

// The statement as text, one line a row: columns as "@n", texts in brackets.
std::vector<std::string> render(const std::vector<PrintLine> &lines)
{
    // A line without items becomes "", while one that holds a single blank becomes "[ ]", so the
    // two stay distinct in the expected table.
    std::vector<std::string> out;
    for (const auto &line : lines) {
        std::string row;
        for (const auto &item : line)
            row += item.kind == PrintItem::Kind::Column ? "@" + std::to_string(item.column) : "[" + item.text + "]";
        out.push_back(row);
    }
    return out;
}

// The texts all differ, so the expected lines show which parts of the card are printed: the third
// is used and the longer second one is not.
constexpr AuthorCard kCard{"Nama", "Institusi Panjang", "Inst", "IN", "Poskod 1", "00-0", "a@example.org", "H"};

// Each field holds its own number as text, so a field printed on the wrong line shows up at once.
// The order on paper is not the field order: the totals T11 and T12 follow the groups T1 to T3 and
// T4 to T10.
TEST(Statement, lays_out_all_49_lines)
{
    calculator::FieldTexts t;
    for (int i = 0; i < 14; ++i)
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
    EXPECT_EQ(std::string(printing::kLongRule).size(), 87u);
    EXPECT_EQ(std::string(printing::kShortRule).size(), 20u);
    const auto lines = statementLines({}, kCard);
    // Item 0 of such a line sets the column and item 1 holds the text. The name starts at 24
    // because 24 dashes come before it.
    EXPECT_EQ(lines[8][1].text.find("TELVORA"), 24u);
    EXPECT_EQ(lines[43][1].text, std::string(34, '-') + " Pengarang " + std::string(37, '-'));
}

// The statement copies what the fields show and does not calculate. In the second set the total
// "$4.00" is printed although the field above it holds "7", and "<b>x</b>" comes out as plain
// characters.
TEST(Statement, prints_field_texts_unchanged_even_when_empty_or_stale)
{
    calculator::FieldTexts cleared; // after "Padam"
    auto lines = statementLines(cleared, kCard);
    // The checks below index into the lines, so a wrong count has to end the test here.
    ASSERT_EQ(lines.size(), 49u);
    // These are the 14 lines that show a field, counted from 1, hence the n - 1 below.
    for (int n : {13, 14, 15, 16, 21, 22, 23, 24, 25, 26, 27, 28, 34, 35}) {
        const auto &line = lines[static_cast<std::size_t>(n - 1)];
        // The items are column, label, column, " = " and the field's text. An empty field must
        // still add its item, or back() would be the " = ".
        EXPECT_EQ(line[3].text, " = ") << n;
        EXPECT_EQ(line.back().text, "") << n;
    }
    calculator::FieldTexts stale = {"$4.00", "7", " ", "", " ", " ", " ", " ", " ", " ", "$4.00", " ", "<b>x</b>", ""};
    lines = statementLines(stale, kCard);
    EXPECT_EQ(lines[13].back().text, "7");
    EXPECT_EQ(lines[15].back().text, "$4.00");
    EXPECT_EQ(lines[14].back().text, " ");
    EXPECT_EQ(lines[33].back().text, "<b>x</b>");
}

} // namespace
