/*
 * Builds the statement as a flat list of lines made of column moves and texts; nothing is measured
 * or drawn here. statementLines works from the top down and leaves the shape of most lines to
 * three small helpers, so that labels and amounts keep to shared columns. Vertical space is made
 * of lines as well, so the order of the pushes is the order on paper.
 */
#include "statement.h"

namespace telvora::printing {
namespace {

// Columns counted from 1: a label has the 50 columns from 20 to 70 before its amount begins.
constexpr int kLabels = 20;
constexpr int kAmounts = 70;
constexpr int kContact = 35;

PrintLine heading(const char *text)
{
    return {PrintItem::moveTo(kLabels), PrintItem::print(text)};
}

PrintLine amount(const char *label, const std::string &fieldText)
{
    // The field's text follows " = " without a move of its own, so it starts where that text ends.
    return {PrintItem::moveTo(kLabels), PrintItem::print(label), PrintItem::moveTo(kAmounts), PrintItem::print(" = "),
            PrintItem::print(fieldText)};
}

PrintLine blank()
{
    // Holds one printed space, so it does not compare equal to the empty line used elsewhere,
    // which has no items.
    return {PrintItem::print(" ")};
}

} // namespace

std::vector<PrintLine> statementLines(const calc::FieldTexts &t, const AuthorCard &card)
{
    using calc::field;
    const PrintLine empty;
    const PrintLine shortRule = {PrintItem::moveTo(kAmounts), PrintItem::print(kShortRule)};
    const PrintLine longRule = heading(kLongRule);

    std::vector<PrintLine> lines(8, empty);
    lines.push_back(heading("------------------------TELVORA -----------------------------"));
    lines.insert(lines.end(), 2, empty);
    lines.push_back(heading("A. Pendapatan Dari Semua Sumber (Setahun) "));
    lines.push_back(amount("  Gaji", field(t, 1)));
    lines.push_back(amount("  Elaun", field(t, 2)));
    lines.push_back(amount("  Bonus", field(t, 3)));
    // Fields are picked by number, not in running order: the totals 11 and 12 stand below 1 to 3
    // and 4 to 10.
    lines.push_back(amount("  JUMLAH ", field(t, 11)));
    lines.push_back(shortRule);
    lines.push_back(longRule);
    lines.push_back(empty);
    lines.push_back(heading("B. Perbelanjaan Yang Dibenarkan (Setahun)"));
    lines.push_back(amount("  Diri", field(t, 4)));
    lines.push_back(amount("  Isteri", field(t, 5)));
    lines.push_back(amount("  Anak-anak", field(t, 6)));
    lines.push_back(amount("  Pemberian Ibu-bapa", field(t, 7)));
    lines.push_back(amount("  Caruman KWSP", field(t, 8)));
    lines.push_back(amount("  Caruman Tabung Haji", field(t, 9)));
    lines.push_back(amount("Caruman kpd institusi yg mbayar zakat utk ahli", field(t, 10)));
    lines.push_back(amount("JUMLAH", field(t, 12)));
    lines.push_back(shortRule);
    lines.push_back(longRule);
    lines.push_back(empty);
    lines.push_back(heading("C. Pendapatan Bersih Yang layak Dizakat ( A-B)"));
    lines.push_back(heading("    Jika pendapatan kurang dari paras nisab (Nov 2001 ="));
    // Second half of the sentence begun on the line above, so that field 13 stands at its end.
    lines.push_back(amount("    RM2961.98) maka tidak dikenakan zakat", field(t, 13)));
    lines.push_back(amount("   JUMLAH YANG KENA ZAKAT", field(t, 14)));
    lines.push_back(shortRule);
    lines.push_back(longRule);
    lines.insert(lines.end(), 2, empty);
    lines.push_back(blank());
    lines.push_back(blank());
    lines.push_back(heading(" * $ => RM"));
    lines.push_back(blank());
    lines.push_back(heading("---------------------------------- Pengarang -------------------------------------"));
    lines.push_back(blank());
    // Each text is copied, so the lines do not depend on the card afterwards; an empty one still
    // takes its line.
    for (std::string_view v : {card.Name, card.InstitutionShort, card.PostalLine, card.Email})
        lines.push_back({PrintItem::moveTo(kContact), PrintItem::print(std::string(v))});
    return lines;
}

} // namespace telvora::printing
