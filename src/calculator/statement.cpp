// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "calculator/statement.h"

namespace telvora::calculator {
namespace {

using printing::PrintItem;
using printing::PrintLine;

constexpr int kLabels = 20;
constexpr int kAmounts = 70;
constexpr int kContact = 35;

PrintLine heading(std::string text)
{
    return {PrintItem::moveTo(kLabels), PrintItem::print(std::move(text))};
}

// The field's text is moved in, not copied: it may be megabytes long.
PrintLine amount(std::string label, std::string &&fieldText)
{
    PrintLine line = {PrintItem::moveTo(kLabels), PrintItem::print(std::move(label)), PrintItem::moveTo(kAmounts),
                      PrintItem::print(" = ")};
    line.push_back(PrintItem::print(std::move(fieldText)));
    return line;
}

// A line that prints one blank, where the layout prints a space rather than
// nothing: on the page the two look alike, but the printer sees a text.
PrintLine blank()
{
    return {PrintItem::print(" ")};
}

// A section's amount lines, each field's in the table's order, then the
// short rule under the amounts and the long rule under the section.
void appendAmounts(std::vector<PrintLine> &lines, Section section, FieldTexts &t, StatementWords words)
{
    for (const FieldRow &row : kFields)
        if (sectionOf(row.role) == section)
            lines.push_back(amount(words(kStatementWords, row.printed), std::move(field(t, row.field))));
    lines.push_back({PrintItem::moveTo(kAmounts), PrintItem::print(kShortRule)});
    lines.push_back(heading(kLongRule));
}

} // namespace

std::string malayWords(const char *, const char *malay)
{
    return malay;
}

std::vector<PrintLine> statementLines(FieldTexts t, const base::AuthorCard &card, StatementWords words)
{
    const auto statement = [words](const char *malay) { return words(kStatementWords, malay); };
    // A line with no item only moves the print position down.
    const PrintLine empty;
    std::vector<PrintLine> lines(8, empty);
    lines.push_back(heading("------------------------TELVORA -----------------------------"));
    lines.insert(lines.end(), 2, empty);
    // The heading of section A is printed with a blank after it.
    lines.push_back(heading(words(kWindowWords, kIncomeHeading) + " "));
    appendAmounts(lines, Section::Income, t, words);
    lines.push_back(empty);
    lines.push_back(heading(words(kWindowWords, kSpendingHeading)));
    appendAmounts(lines, Section::Spending, t, words);
    lines.push_back(empty);
    lines.push_back(heading(statement(
        QT_TRANSLATE_NOOP("telvora::calculator::Statement", "C. Pendapatan Bersih Yang layak Dizakat ( A-B)"))));
    // The note goes on in the label of the net income's line.
    lines.push_back(heading(statement(QT_TRANSLATE_NOOP("telvora::calculator::Statement",
                                                        "    Jika pendapatan kurang dari paras nisab (Nov 2001 ="))));
    appendAmounts(lines, Section::Net, t, words);
    lines.insert(lines.end(), 2, empty);
    lines.push_back(blank());
    lines.push_back(blank());
    lines.push_back(heading(" * $ => RM"));
    lines.push_back(blank());
    lines.push_back(heading(statement(
        QT_TRANSLATE_NOOP("telvora::calculator::Statement",
                          "---------------------------------- Pengarang -------------------------------------"))));
    lines.push_back(blank());
    for (std::string_view v : {card.name, card.institutionShort, card.postalLine, card.email})
        lines.push_back({PrintItem::moveTo(kContact), PrintItem::print(std::string(v))});
    return lines;
}

} // namespace telvora::calculator
