// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "calculator/computation.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using telvora::calculator::clear;
using telvora::calculator::compute;
using telvora::calculator::Field;
using telvora::calculator::field;
using telvora::calculator::FieldTexts;
using telvora::calculator::initialTexts;
using telvora::calculator::isResult;
using telvora::calculator::kFields;
using telvora::calculator::Role;
using telvora::calculator::row;
using enum telvora::calculator::Field;

namespace {

// The fields the user types in, in the table's order.
std::vector<Field> inputFields()
{
    // The result follows the order of kFields. The random test hands its draws out in this order,
    // so reordering the table changes which amount lands in which field, though not whether its
    // expectations hold.
    std::vector<Field> inputs;
    for (const auto &r : kFields)
        if (!isResult(r.role))
            inputs.push_back(r.field);
    return inputs;
}

// Starts from the texts a fresh window shows and overwrites just the named fields. It builds
// expected states as well as inputs: comparing a whole FieldTexts with one from here also checks
// that the fields not named kept their initial text.
FieldTexts with(std::initializer_list<std::pair<Field, std::string>> inputs)
{
    FieldTexts t = initialTexts();
    // field() gives access to the stored text itself, so the assignment changes t. A field named
    // twice ends with the later text.
    for (const auto &[f, text] : inputs)
        field(t, f) = text;
    return t;
}

// Income is 4 + 3 + 2 = 9, spending 2 + 1 + 2 = 5, the net income 9 - 5 = 4 and the zakat 2.5 % of
// 4.00 = 0.10. The inputs are expected in the money pattern too, since compute() rewrites them in
// place.
TEST(Compute, the_worked_example_gives_totals_net_income_and_zakat)
{
    FieldTexts t =
        with({{Salary, "4"}, {Allowances, "3"}, {Bonus, "2"}, {Oneself, "2"}, {Spouse, "1"}, {Children, "2"}});
    compute(t);
    const FieldTexts expected = with({{Salary, "$4.00"},
                                      {Allowances, "$3.00"},
                                      {Bonus, "$2.00"},
                                      {Oneself, "$2.00"},
                                      {Spouse, "$1.00"},
                                      {Children, "$2.00"},
                                      {TotalIncome, "$9.00"},
                                      {TotalSpending, "$5.00"},
                                      {NetIncome, "$4.00"},
                                      {Zakat, "$0.10"}});
    EXPECT_EQ(t, expected);
}

// compute() reads the same texts it writes, so its output has to mean the same amounts when read
// again. The inputs mix plain numbers, a text that is kept but still counts ("12abc" as 12), an
// amount that is rounded ("-3.333") and a total that overflows and stays empty.
TEST(Compute, a_second_click_changes_nothing)
{
    for (auto t :
         {with({{Salary, "4"}, {Allowances, "3"}, {Bonus, "2"}, {Oneself, "2"}, {Spouse, "1"}, {Children, "2"}}),
          with({{Salary, "1,500"}, {Allowances, "12abc"}, {Oneself, "abc"}, {Spouse, "-3.333"}}),
          with({{Salary, "1E308"}, {Allowances, "1E308"}}), initialTexts()}) {
        compute(t);
        const FieldTexts once = t;
        compute(t);
        EXPECT_EQ(t, once);
    }
}

// The second compute() reads "$4.00" and "$2.00" from the first one beside the newly typed "10": 4
// + 10 + 2 = 16, less 2 is 14, and 2.5 % of 14.00 is 0.35. The old results must not enter the new
// sums.
TEST(Compute, a_change_after_a_click_counts_with_the_other_shown_amounts)
{
    FieldTexts t = with({{Salary, "4"}, {Allowances, "3"}, {Bonus, "2"}, {Oneself, "2"}});
    compute(t);
    field(t, Allowances) = "10";
    compute(t);
    EXPECT_EQ(field(t, TotalIncome), "$16.00");
    EXPECT_EQ(field(t, NetIncome), "$14.00");
    EXPECT_EQ(field(t, Zakat), "$0.35");
}

// An empty input counts as zero but is not rewritten to "$0.00". The four results are always
// written when their steps succeed, so they do show the zero.
TEST(Compute, the_window_as_loaded_gives_zeros_and_keeps_blanks)
{
    FieldTexts t = initialTexts();
    compute(t);
    const FieldTexts expected =
        with({{TotalIncome, "$0.00"}, {TotalSpending, "$0.00"}, {NetIncome, "$0.00"}, {Zakat, "$0.00"}});
    EXPECT_EQ(t, expected);
}

// 1 - 3 = -2, and 2.5 % of that is -0.05. No step clamps at zero, and the minus stands before the
// "$".
TEST(Compute, negative_net_income_gives_negative_zakat)
{
    FieldTexts t = with({{Salary, "1"}, {Oneself, "3"}});
    compute(t);
    EXPECT_EQ(field(t, NetIncome), "-$2.00");
    EXPECT_EQ(field(t, Zakat), "-$0.05");
}

// Amounts in ringgit as a Malaysian user writes them count as they show.
TEST(Compute, amounts_written_in_ringgit_count_and_are_rewritten_in_the_pattern)
{
    // 300 + 1,200.50 = 1,500.50, less 100 is 1,400.50. The zakat of 35.0125 rounds down to 35.01.
    FieldTexts t = with({{Salary, "RM300"}, {Allowances, "RM 1,200.50"}, {Oneself, "rm100"}});
    compute(t);
    EXPECT_EQ(field(t, Salary), "$300.00");
    EXPECT_EQ(field(t, Allowances), "$1,200.50");
    EXPECT_EQ(field(t, TotalIncome), "$1,500.50");
    EXPECT_EQ(field(t, NetIncome), "$1,400.50");
    EXPECT_EQ(field(t, Zakat), "$35.01");
}

// Counting and rewriting follow different rules. The leading number counts: "abc" is 0, "12abc" is
// 12, "1,5" is 15 and "1,,5" stops at the double comma and is 1, which gives 0 + 12 + 15 = 27 and
// a spending of 1. A text is rewritten when the whole of it is a number, so here just "1,5"
// changes.
TEST(Compute, texts_without_a_number_count_as_read_and_keep_their_text)
{
    FieldTexts t = with({{Salary, "abc"}, {Allowances, "12abc"}, {Bonus, "1,5"}, {Oneself, "1,,5"}});
    compute(t);
    EXPECT_EQ(field(t, Salary), "abc");
    EXPECT_EQ(field(t, Allowances), "12abc");
    EXPECT_EQ(field(t, Bonus), "$15.00");
    EXPECT_EQ(field(t, Oneself), "1,,5");
    EXPECT_EQ(field(t, TotalIncome), "$27.00");
    EXPECT_EQ(field(t, TotalSpending), "$1.00");
}

// A result step that fails leaves its field empty and says so, and every
// step that reads a failed result fails too, however the field read before.
TEST(Compute, a_failed_step_is_told_and_fails_the_steps_that_read_it)
{
    // A marker recognised by its address, not by its characters. The table must use this very
    // array: a separate literal with the same text would be compared with the field as an ordinary
    // expected text.
    static constexpr char big[] = "(fails)"; // the step fails
    struct Case {
        const char *name;
        FieldTexts texts;
        // nullptr leaves a result unchecked, as for the two totals of 1.7E308, whose texts run to
        // hundreds of characters. Neither nullptr nor the marker says that a field is merely
        // empty.
        std::array<const char *, 4> results; // A, B, C, zakat
        const char *salary;
    };
    // The result fields hold plausible amounts from an earlier click. When total A overflows, the
    // net income and the zakat must fail and be emptied rather than be worked out from the old
    // "$60,000.00". Total B does not depend on A and still gives $10,000.00.
    FieldTexts stale = with({{Salary, "1E308"}, {Allowances, "1E308"}, {Oneself, "10000"}});
    field(stale, TotalIncome) = "$60,000.00";
    field(stale, NetIncome) = "$50,000.00";
    field(stale, Zakat) = "$1,250.00";
    // With several inputs on each side, both totals exceed a double's range of about 1.8E308, so
    // all four results fail.
    FieldTexts everyInput = initialTexts();
    for (Field f : inputFields())
        field(everyInput, f) = "1E308";
    // The last case overflows in the subtraction alone: each total fits a double, but 1.7E308 -
    // (-1.7E308) is 3.4E308. In the "1E400" case a single unreadable input is enough to fail total
    // A, and the input keeps its text.
    const Case cases[] = {
        {"total A overflows after an earlier click", stale, {big, "$10,000.00", big, big}, nullptr},
        {"every input at 1E308", everyInput, {big, big, big, big}, nullptr},
        {"a number beyond a double in an input",
         with({{Salary, "1E400"}, {Allowances, "3"}, {Oneself, "2"}}),
         {big, "$2.00", big, big},
         "1E400"},
        {"total B overflows",
         with({{Salary, "5"}, {Oneself, "1E308"}, {Spouse, "1E308"}}),
         {"$5.00", big, big, big},
         "$5.00"},
        {"the net income overflows",
         with({{Salary, "1.7E308"}, {Oneself, "-1.7E308"}}),
         {nullptr, nullptr, big, big},
         nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        FieldTexts t = c.texts;
        const auto failed = compute(t);
        // Must stand in the same order as Case::results, because k indexes both.
        const Field results[] = {TotalIncome, TotalSpending, NetIncome, Zakat};
        for (std::size_t k = 0; k < 4; ++k) {
            // The returned set has one bit per field, indexed by the enumerator's value, so inputs
            // and results share it.
            const auto at = static_cast<std::size_t>(results[k]);
            // Compares pointers, which is why the marker branch has to come before the one for
            // ordinary texts.
            if (const char *expected = c.results[k]; expected == big) {
                EXPECT_TRUE(failed.test(at)) << "result " << k;
                EXPECT_EQ(field(t, results[k]), "") << "result " << k;
            } else if (expected) {
                EXPECT_FALSE(failed.test(at)) << "result " << k;
                EXPECT_EQ(field(t, results[k]), expected) << "result " << k;
            }
        }
        // Only result steps fail.
        for (Field f : inputFields())
            EXPECT_FALSE(failed.test(static_cast<std::size_t>(f)));
        if (c.salary) {
            EXPECT_EQ(field(t, Salary), c.salary);
        }
        // The failed fields are now empty, and an empty text would read as zero. Running compute()
        // again shows that the failures are worked out anew from the inputs and that the same bits
        // are set.
        const FieldTexts once = t;
        EXPECT_EQ(compute(t), failed) << "a second click";
        EXPECT_EQ(t, once) << "a second click";
    }
}

// "$d,ddd.cc" for a whole number of cents, written independently of the
// money pattern's code.
std::string moneyFromCents(long long cents)
{
    // The sign is split off first, since / and % on a negative number would both give negative
    // parts. For -123456 the magnitude gives "1234" and "56", and the result is "-$1,234.56".
    const bool negative = cents < 0;
    const long long magnitude = negative ? -cents : cents;
    std::string whole = std::to_string(magnitude / 100);
    // Inserts from the right, so the positions still to come do not shift: "1234567" gets a comma
    // at 4, then at 1. The index is signed because it runs to zero or below; an unsigned one would
    // wrap and keep the loop going.
    for (auto i = static_cast<long long>(whole.size()) - 3; i > 0; i -= 3)
        whole.insert(static_cast<std::size_t>(i), ",");
    // Two digits and the terminating null fit, as the remainder is between 0 and 99.
    char fraction[4];
    std::snprintf(fraction, sizeof fraction, "%02lld", magnitude % 100);
    return std::string(negative && magnitude ? "-" : "") + "$" + whole + "." + fraction;
}

TEST(Compute, the_zakat_on_every_cent_amount_to_20000_rounds_half_away_from_zero)
{
    // Every cent; the everyday loop (TELVORA_SHORT_RUNS set) takes a fixed
    // sample: the first 20,000 cents, every 991st beyond and the last 2,000.
    const bool shortRun = std::getenv("TELVORA_SHORT_RUNS") != nullptr;
    // In cents, so $20,000.00.
    constexpr long long kLast = 2'000'000;
    int wrong = 0;
    // The conditional covers the whole && chain, so the step is 991 just when all three conditions
    // hold and 1 otherwise. Without the short run each cent is visited.
    for (long long cents = 1; cents <= kLast; cents += shortRun && cents >= 20'000 && cents < kLast - 2'000 ? 991 : 1) {
        // Fresh texts for each amount, since compute() has rewritten the salary and the results of
        // the previous round.
        FieldTexts t = initialTexts();
        field(t, Salary) = moneyFromCents(cents);
        // With spending empty, the net income is the salary. The first half cent comes at 20
        // cents: (500 + 500) / 1000 = 1 cent, while 19 cents give 975 / 1000 = 0.
        compute(t);
        // 2.5 % of c cents is 25c / 1000 cents; + 500 rounds the half up.
        const std::string expected = moneyFromCents((cents * 25 + 500) / 1000);
        // The counter goes up on a mismatch alone, thanks to the short circuit, and only the first
        // five are printed. A wrong rounding rule would otherwise flood the log; the check after
        // the loop still reports the full count.
        if (field(t, Zakat) != expected && ++wrong <= 5)
            ADD_FAILURE() << moneyFromCents(cents) << " gives " << field(t, Zakat) << ", not " << expected;
    }
    EXPECT_EQ(wrong, 0);
}

TEST(Compute, the_zakat_is_exact_on_the_net_income_text)
{
    // 0.025 times 1E300 is 25 followed by 297 zeros, 299 digits in all.
    const std::string tenTo298 = "25" + std::string(297, '0'); // 2.5 % of 1E+300
    std::string grouped;
    for (std::size_t i = 0; i < tenTo298.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three. Of 299 digits the
        // first group has two, so the text starts "25,000".
        if (i > 0 && (tenTo298.size() - i) % 3 == 0)
            grouped += ',';
        grouped += tenTo298[i];
    }
    // Most rows put the zakat on an exact half cent that a binary double cannot hold: 1.40 gives
    // 0.035, 4.60 gives 0.115 and 68.60 gives 1.715. The sign does not change the rounding, so
    // -0.035 becomes -0.04. A net income of -0.10 gives -0.0025, which shows as "$0.00" without a
    // minus.
    const struct {
        const char *salary;
        const char *oneself;
        std::string zakat;
    } cases[] = {
        {"$1.40", "", "$0.04"},
        {"$4.60", "", "$0.12"},
        {"$68.60", "", "$1.72"},
        {"$19,996.60", "", "$499.92"},
        {"", "$1.40", "-$0.04"},
        {"", "$0.20", "-$0.01"},
        {"", "0.1", "$0.00"},
        {"1E300", "", "$" + grouped + ".00"},
        {"123456789012345678", "", "$3,086,419,725,308,641.95"}, // beyond a double's 17 digits
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.salary) + " less " + c.oneself);
        FieldTexts t = with({{Salary, c.salary}, {Oneself, c.oneself}});
        compute(t);
        EXPECT_EQ(field(t, Zakat), c.zakat);
    }
}

// Income is 1,234.56 + 0.10 + 0.20 and spending 99.99 + 0.01 + 1,000, the last written with an
// exponent. PaidByInstitution is on the spending side.
TEST(Compute, every_total_is_the_sum_of_the_amounts_shown_beside_it)
{
    FieldTexts t = with({{Salary, "1,234.56"},
                         {Allowances, "0.10"},
                         {Bonus, "0.20"},
                         {Oneself, "99.99"},
                         {Spouse, "0.01"},
                         {PaidByInstitution, "1e3"}});
    compute(t);
    EXPECT_EQ(field(t, TotalIncome), "$1,234.86");
    EXPECT_EQ(field(t, TotalSpending), "$1,100.00");
    EXPECT_EQ(field(t, NetIncome), "$134.86");
    EXPECT_EQ(field(t, Zakat), "$3.37"); // 3.3715
}

// Every amount counts as the cents it shows, so the figures a user checks by
// hand add up on the first click, and the zakat is 2.5 % of the net income
// shown.
TEST(Compute, every_figure_is_exact_on_the_amounts_shown)
{
    // 300 digits, far beyond a double's 17.
    std::string threeHundred;
    for (int i = 0; i < 30; ++i)
        threeHundred += "1234567890";
    std::string grouped;
    for (std::size_t i = 0; i < threeHundred.size(); ++i) {
        // The i > 0 test matters here: 300 is itself a multiple of three, so without it the text
        // would begin with a comma.
        if (i > 0 && (threeHundred.size() - i) % 3 == 0)
            grouped += ',';
        grouped += threeHundred[i];
    }
    // The rows tell rounding before the sum from rounding after it. 2.675, 1.005 and 0.125 count
    // as 2.68 + 1.01 + 0.13 = 3.82, whereas their raw sum 3.805 would show 3.81. Twice 1.004 is
    // 2.00, not the 2.01 of 2.008.
    const struct {
        const char *name;
        FieldTexts texts;
        // An empty string leaves that result unchecked; it does not demand an empty field. The
        // zakat of the three hundred digits uses this.
        std::array<std::string, 4> results; // A, B, C, zakat
        // The input texts expected after the click. The default lets a row leave them out, and
        // then no input is checked.
        std::vector<std::pair<Field, std::string>> inputs{};
    } cases[] = {
        {"0.30 less 0.10", with({{Salary, "0.30"}, {Oneself, "0.10"}}), {"$0.30", "$0.10", "$0.20", "$0.01"}},
        {"0.74 less 0.54", with({{Salary, "0.74"}, {Oneself, "0.54"}}), {"$0.74", "$0.54", "$0.20", "$0.01"}},
        {"0.54 less 0.74", with({{Salary, "0.54"}, {Oneself, "0.74"}}), {"$0.54", "$0.74", "-$0.20", "-$0.01"}},
        {"a half cent of zakat on a large net income",
         with({{Salary, "95,985.51"}, {Oneself, "86,188.11"}}),
         {"$95,985.51", "$86,188.11", "$9,797.40", "$244.94"}},
        {"three decimals count as shown",
         with({{Salary, "1.395"}}),
         {"$1.40", "$0.00", "$1.40", "$0.04"},
         {{Salary, "$1.40"}}},
        {"the total adds up the rounded amounts",
         with({{Salary, "2.675"}, {Allowances, "1.005"}, {Bonus, "0.125"}}),
         {"$3.82", "$0.00", "$3.82", "$0.10"},
         {{Salary, "$2.68"}, {Allowances, "$1.01"}, {Bonus, "$0.13"}}},
        {"sub-cent remainders do not add up to a cent",
         with({{Salary, "1.004"}, {Allowances, "1.004"}}),
         {"$2.00", "$0.00", "$2.00", "$0.05"},
         {{Salary, "$1.00"}, {Allowances, "$1.00"}}},
        {"a large amount keeps its small ones",
         with({{Salary, "1E+20"}, {Allowances, "9"}}),
         {"$100,000,000,000,000,000,009.00", "$0.00", "$100,000,000,000,000,000,009.00",
          "$2,500,000,000,000,000,000.23"}},
        {"three hundred digits",
         with({{Salary, threeHundred + ".005"}, {Allowances, "0.004"}, {Oneself, "0.01"}}),
         {"$" + grouped + ".01", "$0.01", "$" + grouped + ".00", ""}},
        {"amounts with their $",
         with({{Salary, "$2.675"}, {Allowances, "-$3"}, {Bonus, "$1234.5"}}),
         {"$1,234.18", "$0.00", "$1,234.18", "$30.85"},
         {{Salary, "$2.68"}, {Allowances, "-$3.00"}, {Bonus, "$1,234.50"}}},
        {"an amount that does not start the text",
         with({{Salary, "12.345abc"}, {Oneself, "x5"}}),
         {"$12.35", "$0.00", "$12.35", "$0.31"},
         {{Salary, "12.345abc"}, {Oneself, "x5"}}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        FieldTexts t = c.texts;
        compute(t);
        const Field results[] = {TotalIncome, TotalSpending, NetIncome, Zakat};
        for (std::size_t k = 0; k < 4; ++k) {
            if (!c.results[k].empty()) {
                EXPECT_EQ(field(t, results[k]), c.results[k]) << "result " << k;
            }
        }
        for (const auto &[f, text] : c.inputs)
            EXPECT_EQ(field(t, f), text);
        // The rounded texts now stand in for what was typed: "1.395" has become "$1.40". Results
        // worked out from the unrounded amount on the first click could differ on the second.
        const FieldTexts once = t;
        compute(t);
        EXPECT_EQ(t, once) << "a second click";
    }
}

// Whole cents, summed as integers by hand, for random amounts in every
// field: what a careful user gets with a pencil.
TEST(Compute, random_amounts_give_what_integer_cents_give)
{
    // The fixed seed repeats the engine's numbers on each run. How a distribution maps them is up
    // to the standard library, so the amounts may differ between platforms; the expectations are
    // worked out from the amounts drawn and hold either way.
    std::mt19937_64 random(20261224);
    const std::vector<Field> inputs = inputFields();
    // Amounts up to 99,999.99, some under 10.00, some with a third decimal,
    // which counts rounded half away from zero.
    std::uniform_int_distribution<long long> size(0, 2);
    // The everyday loop (TELVORA_SHORT_RUNS set) takes the first 10,000.
    const int cases = std::getenv("TELVORA_SHORT_RUNS") != nullptr ? 10'000 : 200'000;
    int wrong = 0;
    // Stops after five wrong cases, as each one already prints its own failure.
    for (int n = 0; n < cases && wrong < 5; ++n) {
        FieldTexts t = initialTexts();
        long long a = 0;
        long long b = 0;
        for (std::size_t k = 0; k < inputs.size(); ++k) {
            // In cents: about one amount in three stays below 10.00, the others go up to
            // 99,999.99. The small ones mix sizes within one sum.
            const long long limit = size(random) == 0 ? 999 : 9'999'999;
            // Drawn in thousandths. The + 9 lets the third decimal run through 0 to 9 at the upper
            // limit too.
            const long long mills = std::uniform_int_distribution<long long>(0, limit * 10 + 9)(random);
            const bool thirdDecimal = n % 2 == 1;
            // Odd cases print the third decimal and round it: 1395 thousandths give 140 cents,
            // 1394 give 139. Even cases drop it from both the text and the sum, so the two always
            // describe the same amount.
            const long long cents = thirdDecimal ? (mills + 5) / 10 : mills / 10;
            char text[32];
            if (thirdDecimal)
                std::snprintf(text, sizeof text, "%lld.%03lld", mills / 1000, mills % 1000);
            else
                std::snprintf(text, sizeof text, "%lld.%02lld", mills / 10 / 100, mills / 10 % 100);
            // The table's role decides the side. The inputs hold no result fields, so whatever is
            // not income belongs to the spending in b.
            field(t, inputs[k]) = text;
            (row(inputs[k]).role == Role::Income ? a : b) += cents;
        }
        compute(t);
        // May be negative. Integer division cuts toward zero, so the zakat is rounded on the
        // magnitude and negated afterwards: -20 cents give -((500 + 500) / 1000) = -1, where
        // adding 500 to the negative product would give 0.
        const long long c = a - b;
        // 2.5 % of c cents, half away from zero.
        const long long zakat = c >= 0 ? (c * 25 + 500) / 1000 : -((-c * 25 + 500) / 1000);
        const std::array<std::string, 4> expected = {moneyFromCents(a), moneyFromCents(b), moneyFromCents(c),
                                                     moneyFromCents(zakat)};
        const std::array<std::string, 4> got = {field(t, TotalIncome), field(t, TotalSpending), field(t, NetIncome),
                                                field(t, Zakat)};
        if (got != expected) {
            ++wrong;
            ADD_FAILURE() << "case " << n << ": " << got[2] << " / " << got[3] << ", not " << expected[2] << " / "
                          << expected[3];
        }
    }
}

// The "x" is a text that compute() leaves alone, so clear() has to remove it along with the
// rewritten amounts and the results.
TEST(Clear, empties_every_field)
{
    FieldTexts t = with({{Salary, "4"}, {GiftsToParents, "x"}});
    compute(t);
    clear(t);
    for (const auto &text : t)
        EXPECT_EQ(text, "");
    compute(t);
    // Built from default strings instead of with(), because what counts after clear() is that the
    // inputs are empty, not what a fresh window shows.
    FieldTexts expected; // every input empty
    for (Field result : {TotalIncome, TotalSpending, NetIncome, Zakat})
        field(expected, result) = "$0.00";
    EXPECT_EQ(t, expected);
}

} // namespace
