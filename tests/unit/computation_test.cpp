// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "computation.h"

#include <gtest/gtest.h>

using telvora::calc::clear;
using telvora::calc::compute;
using telvora::calc::FieldTexts;

namespace {

// The texts of a freshly loaded window.
FieldTexts initialTexts()
{
    return {"", "", " ", "", " ", " ", " ", " ", " ", " ", " ", " ", "", ""};
}

FieldTexts with(std::initializer_list<std::pair<int, const char *>> inputs)
{
    FieldTexts t = initialTexts();
    for (auto [n, text] : inputs)
        telvora::calc::field(t, n) = text;
    return t;
}

TEST(Compute, the_worked_example_gives_totals_net_income_and_zakat)
{
    FieldTexts t = with({{1, "4"}, {2, "3"}, {3, "2"}, {4, "2"}, {5, "1"}, {6, "2"}});
    compute(t);
    const FieldTexts expected = {"$4.00", "$3.00", "$2.00", "$2.00", "$1.00", "$2.00", " ",
                                 " ",     " ",     " ",     "$9.00", "$5.00", "$4.00", "$0.10"};
    EXPECT_EQ(t, expected);
}

TEST(Compute, a_second_click_changes_nothing)
{
    for (auto t : {with({{1, "4"}, {2, "3"}, {3, "2"}, {4, "2"}, {5, "1"}, {6, "2"}}),
                   with({{1, "1,500"}, {2, "12abc"}, {4, "abc"}, {5, "-3.333"}}), with({{1, "1E308"}, {2, "1E308"}}),
                   initialTexts()}) {
        compute(t);
        const FieldTexts once = t;
        compute(t);
        EXPECT_EQ(t, once);
    }
}

TEST(Compute, a_change_after_a_click_counts_with_the_other_shown_amounts)
{
    FieldTexts t = with({{1, "4"}, {2, "3"}, {3, "2"}, {4, "2"}});
    compute(t);
    telvora::calc::field(t, 2) = "10";
    compute(t);
    EXPECT_EQ(telvora::calc::field(t, 11), "$16.00");
    EXPECT_EQ(telvora::calc::field(t, 13), "$14.00");
    EXPECT_EQ(telvora::calc::field(t, 14), "$0.35");
}

TEST(Compute, the_window_as_loaded_gives_zeros_and_keeps_blanks)
{
    FieldTexts t = initialTexts();
    compute(t);
    const FieldTexts expected = {"", "", " ", "", " ", " ", " ", " ", " ", " ", "$0.00", "$0.00", "$0.00", "$0.00"};
    EXPECT_EQ(t, expected);
}

TEST(Compute, negative_net_income_gives_negative_zakat)
{
    FieldTexts t = with({{1, "1"}, {4, "3"}});
    compute(t);
    EXPECT_EQ(telvora::calc::field(t, 13), "-$2.00");
    EXPECT_EQ(telvora::calc::field(t, 14), "-$0.05");
}

TEST(Compute, texts_without_a_number_count_as_read_and_keep_their_text)
{
    FieldTexts t = with({{1, "abc"}, {2, "12abc"}, {3, "1,5"}, {4, "1,,5"}});
    compute(t);
    EXPECT_EQ(telvora::calc::field(t, 1), "abc");
    EXPECT_EQ(telvora::calc::field(t, 2), "12abc");
    EXPECT_EQ(telvora::calc::field(t, 3), "$15.00");
    EXPECT_EQ(telvora::calc::field(t, 4), "1,,5");
    EXPECT_EQ(telvora::calc::field(t, 11), "$27.00");
    EXPECT_EQ(telvora::calc::field(t, 12), "$1.00");
}

TEST(Compute, an_overflowing_sum_fails_only_its_own_step)
{
    FieldTexts t = with({{1, "1E308"}, {2, "1E308"}, {4, "5"}});
    telvora::calc::field(t, 11) = "7";
    compute(t);
    // Step 1 failed: Text11 kept "7", and step 3 read it.
    EXPECT_EQ(telvora::calc::field(t, 11), "$7.00");
    EXPECT_EQ(telvora::calc::field(t, 12), "$5.00");
    EXPECT_EQ(telvora::calc::field(t, 13), "$2.00");
    EXPECT_EQ(telvora::calc::field(t, 1).substr(0, 6), "$100,0");
}

TEST(Compute, a_number_beyond_a_double_fails_every_step_that_reads_it)
{
    FieldTexts t = with({{1, "1E400"}, {2, "3"}, {4, "2"}});
    telvora::calc::field(t, 11) = "old";
    compute(t);
    EXPECT_EQ(telvora::calc::field(t, 1), "1E400");
    EXPECT_EQ(telvora::calc::field(t, 2), "$3.00");
    EXPECT_EQ(telvora::calc::field(t, 11), "old");
    EXPECT_EQ(telvora::calc::field(t, 12), "$2.00");
    EXPECT_EQ(telvora::calc::field(t, 13), "-$2.00");
}

TEST(Compute, every_total_is_the_sum_of_the_amounts_shown_beside_it)
{
    FieldTexts t = with({{1, "1,234.56"}, {2, "0.10"}, {3, "0.20"}, {4, "99.99"}, {5, "0.01"}, {10, "1e3"}});
    compute(t);
    EXPECT_EQ(telvora::calc::field(t, 11), "$1,234.86");
    EXPECT_EQ(telvora::calc::field(t, 12), "$1,100.00");
    EXPECT_EQ(telvora::calc::field(t, 13), "$134.86");
    EXPECT_EQ(telvora::calc::field(t, 14), "$3.37"); // 3.3715
}

TEST(Compute, sub_cent_inputs_are_summed_unrounded_then_read_as_shown)
{
    // The steps sum the typed values; the inputs then show them rounded. A
    // second click reads what is shown, and from then on nothing changes.
    FieldTexts t = with({{1, "1234.567"}, {2, "0.005"}, {3, "2,000"}});
    compute(t);
    EXPECT_EQ(telvora::calc::field(t, 11), "$3,234.57");
    compute(t);
    EXPECT_EQ(telvora::calc::field(t, 11), "$3,234.58");
    const FieldTexts second = t;
    compute(t);
    EXPECT_EQ(t, second);
}

TEST(Clear, empties_every_field)
{
    FieldTexts t = with({{1, "4"}, {7, "x"}});
    compute(t);
    clear(t);
    for (const auto &text : t)
        EXPECT_EQ(text, "");
    compute(t);
    const FieldTexts expected = {"", "", "", "", "", "", "", "", "", "", "$0.00", "$0.00", "$0.00", "$0.00"};
    EXPECT_EQ(t, expected);
}

} // namespace
