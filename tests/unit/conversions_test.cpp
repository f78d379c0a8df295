// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "money/conversions.h"

#include "casenames.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <clocale>
#include <cmath>
#include <limits>

using namespace telvora::money;

namespace {

// Every table's cases print as their text.
template <class Case>
requires requires(const Case &c)
{
    // The sole demand is a member called text, so a new case struct with one gets this printing
    // without further code.
    c.text;
}
// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in the namespace of the
// case structs. Without it a failing case would be printed as the raw bytes of its struct.
void PrintTo(const Case &c, std::ostream *os)
{
    *os << '"' << c.text << '"';
}

// For texts that yield a number, zero included. Those that fail have no row here, because the test
// asserts a value.
struct ReadCase {
    const char *text;
    double expected;
};

class TextToNumber : public testing::TestWithParam<ReadCase> {};

// Reading stops at the first character that cannot continue the number, and a text without one
// reads as 0 rather than failing. So "1e" gives 1, "1,5" gives 15, "1,,5" gives 1 and "$-2" gives
// 0, since the sign has to come before the "$". A number too small for a double, such as "1E-400",
// also reads as 0.
TEST_P(TextToNumber, reads_the_number_the_text_begins_with)
{
    const auto &c = GetParam();
    const auto v = textToNumber(c.text);
    // ASSERT leaves the test here when there is no value, so the dereference below is never
    // reached with an empty optional.
    ASSERT_TRUE(v.has_value()) << c.text;
    EXPECT_EQ(*v, c.expected) << c.text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, TextToNumber, testing::Values(
    ReadCase{"", 0}, ReadCase{"   ", 0}, ReadCase{"abc", 0}, ReadCase{"$", 0}, ReadCase{"12abc", 12},
    ReadCase{"  \t42", 42}, ReadCase{"42  ", 42}, ReadCase{"-7", -7}, ReadCase{"+7", 7},
    ReadCase{".5", 0.5}, ReadCase{"5.", 5}, ReadCase{"1e", 1}, ReadCase{"1e+", 1}, ReadCase{"1E3", 1000},
    ReadCase{"2.5e-1x", 0.25},
    // The money pattern reads back: "$", the sign before it, group commas.
    ReadCase{"$4.00", 4}, ReadCase{"-$2.00", -2}, ReadCase{"+$3", 3}, ReadCase{"$1,234,567.89", 1234567.89},
    ReadCase{"1,500", 1500}, ReadCase{"1,5", 15}, ReadCase{"1,,5", 1}, ReadCase{",5", 0}, ReadCase{"1,", 1},
    ReadCase{"1.5,000", 1.5}, ReadCase{"$-2", 0}, ReadCase{"- 5", 0},
    // The ringgit's "RM" is read as "$" is, with or without a blank.
    ReadCase{"RM300", 300}, ReadCase{"RM 1,200.50", 1200.5}, ReadCase{"rm5", 5}, ReadCase{"-RM2", -2},
    ReadCase{"RM", 0}, ReadCase{"RMabc", 0}, ReadCase{"RM  5", 0}, ReadCase{"Rm5", 0}, ReadCase{"RM$5", 0},
    // No hex, no inf or nan, no other scripts' digits.
    ReadCase{"0x10", 0}, ReadCase{"inf", 0}, ReadCase{"nan", 0}, ReadCase{"\xd9\xa3", 0},
    ReadCase{"1E-400", 0}, ReadCase{"4.9406564584124654E-324", 4.9406564584124654E-324},
    ReadCase{"1E308", 1E308}, ReadCase{"1e-99999999999999999999", 0},
    // Unicode spaces are blanks; the characters that draw nothing are not.
    ReadCase{"\xc2\xa0" "1000", 1000}, ReadCase{"\xe2\x80\x83\xe3\x80\x80" "5", 5},
    ReadCase{"\xe2\x80\xaf-3", -3}, ReadCase{"\xe2\x80\x8b" "1", 0}, ReadCase{"\xc2" "1", 0}),
    [](const auto &info) { return casenames::spelled(info.param.text); });
// clang-format on

TEST(TextToNumberLimits, fails_only_beyond_the_range_of_a_double)
{
    // These test the optional, not the number in it: "abc" holds a 0 and would count as true. A
    // range error is thus told apart from a text without a number.
    EXPECT_FALSE(textToNumber("1E400"));
    EXPECT_FALSE(textToNumber("-1E400"));
    // The exponent itself is too large for a 64-bit integer, so it must not wrap round into a
    // small one.
    EXPECT_FALSE(textToNumber("1e99999999999999999999999"));
    EXPECT_FALSE(textToNumber(std::string(400, '9')));
    // The largest finite double is still in range; the limit is inclusive.
    EXPECT_EQ(textToNumber("1.7976931348623157E+308"), DBL_MAX);
    // == takes -0.0 and 0.0 as equal, so this does not settle the sign of the zero.
    EXPECT_EQ(*textToNumber("-0"), 0.0);
    // The value is 10 to the power -100001, which underflows to zero. Its length alone must not
    // make it fail, nor must the 301 digits of the text that follows.
    const std::string longFraction = "0." + std::string(100000, '0') + "1";
    EXPECT_EQ(textToNumber(longFraction), 0.0);
    const std::string longDigits = "1" + std::string(300, '0');
    EXPECT_EQ(textToNumber(longDigits), 1e300);
}

TEST(TextToNumberLimits, ignores_the_c_locale)
{
    const char *old = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because a later setlocale() call may overwrite the string that the pointer
    // refers to.
    const std::string saved = old ? old : "C";
    // German writes the decimal point as a comma, so a reader that followed the locale would stop
    // at the point and take "1.5" as 1. setlocale() returns null and changes nothing when that
    // locale is not installed.
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr)
        std::setlocale(LC_NUMERIC, "C.UTF-8");
    EXPECT_EQ(textToNumber("1.5"), 1.5);
    EXPECT_EQ(formatAmount("1.5"), "$1.50");
    // The locale belongs to the whole process, so it is put back for the tests that run later. The
    // checks above are EXPECTs, not ASSERTs, so this line is reached even when they fail.
    std::setlocale(LC_NUMERIC, saved.c_str());
}

// The value comes first and the text is what gets read; the test runs from text to value.
struct WriteCase {
    double value;
    const char *text;
};

// The shortest texts of doubles, plain and with an exponent, read back to
// the same double.
class ShortestText : public testing::TestWithParam<WriteCase> {};

TEST_P(ShortestText, reads_back_to_the_same_double)
{
    const auto &c = GetParam();
    // An exact comparison, without tolerance: "0.30000000000000004" must give the double of 0.1 +
    // 0.2, which differs from that of 0.3. "5E-324" and the longer 4.94...E-324 name the same
    // smallest double.
    EXPECT_EQ(textToNumber(c.text), c.value == 0 ? 0.0 : c.value);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, ShortestText, testing::Values(
    WriteCase{0, "0"}, WriteCase{-0.0, "0"}, WriteCase{38, "38"}, WriteCase{-5, "-5"}, WriteCase{0.1, "0.1"},
    WriteCase{0.1 + 0.2, "0.30000000000000004"}, WriteCase{0.0001, "0.0001"}, WriteCase{0.00001, "1E-05"},
    WriteCase{-1.5e-5, "-1.5E-05"}, WriteCase{123456789012345, "123456789012345"}, WriteCase{1e15, "1E+15"},
    WriteCase{1e20, "1E+20"}, WriteCase{DBL_MAX, "1.7976931348623157E+308"},
    WriteCase{4.9406564584124654E-324, "5E-324"}, WriteCase{2961.98, "2961.98"}),
    [](const auto &info) {
        // -0 writes as 0 does.
        const bool minusZero = info.param.value == 0 && std::signbit(info.param.value);
        // GoogleTest demands unique names within a suite, and the rows for 0 and -0.0 share the
        // text "0". The prefix keeps them apart, and it needs signbit because -0.0 == 0 holds.
        return (minusZero ? "minus_0_as_" : "") + casenames::spelled(info.param.text);
    });
// clang-format on

struct FormatCase {
    // Equal text and formatted strings mean that the text must come back untouched.
    const char *text;
    const char *formatted;
};

class MoneyPattern : public testing::TestWithParam<FormatCase> {};

// Unlike textToNumber(), which takes the leading number, formatting needs the whole text to be a
// number, blanks around it aside: "12abc" reads as 12 but comes back as it is. Rounding works on
// the decimal digits and can carry into a new group, as from 999.995 to "$1,000.00". A negative
// amount that rounds to zero loses its minus.
TEST_P(MoneyPattern, formats_numbers_and_keeps_other_texts)
{
    const auto &c = GetParam();
    // An empty optional compares unequal to any text, so a failed format shows up here without
    // being dereferenced.
    EXPECT_EQ(formatAmount(c.text), c.formatted) << c.text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, MoneyPattern, testing::Values(
    FormatCase{"7", "$7.00"}, FormatCase{"0.5", "$0.50"}, FormatCase{"-5", "-$5.00"}, FormatCase{"  9 ", "$9.00"},
    FormatCase{"+3", "$3.00"}, FormatCase{"1234567.891", "$1,234,567.89"}, FormatCase{"1,5", "$15.00"},
    FormatCase{"1,500", "$1,500.00"}, FormatCase{"100", "$100.00"}, FormatCase{"1000", "$1,000.00"},
    FormatCase{".5", "$0.50"}, FormatCase{"5.", "$5.00"}, FormatCase{"0", "$0.00"},
    // Exact half away from zero on the decimal text.
    FormatCase{"2.675", "$2.68"}, FormatCase{"1.005", "$1.01"}, FormatCase{"0.125", "$0.13"},
    FormatCase{"999.995", "$1,000.00"}, FormatCase{"-2.675", "-$2.68"}, FormatCase{"0.0049999", "$0.00"},
    FormatCase{"-0.004", "$0.00"}, FormatCase{"-0", "$0.00"}, FormatCase{"0.30000000000000004", "$0.30"},
    FormatCase{"1E+20", "$100,000,000,000,000,000,000.00"}, FormatCase{"1E-05", "$0.00"},
    FormatCase{"2.5e-2", "$0.03"}, FormatCase{"1E-400", "$0.00"}, FormatCase{"9.995e2", "$999.50"},
    // A number with its "$" shows the amount it counts; the pattern's own
    // texts come back as they are.
    FormatCase{"$2.675", "$2.68"}, FormatCase{"-$3", "-$3.00"}, FormatCase{"$1234.5", "$1,234.50"},
    FormatCase{"+$3", "$3.00"}, FormatCase{" $1e3 ", "$1,000.00"}, FormatCase{"-$0.004", "$0.00"},
    FormatCase{"$4.00", "$4.00"}, FormatCase{"-$2.00", "-$2.00"}, FormatCase{"$1,234,567.89", "$1,234,567.89"},
    FormatCase{"RM300", "$300.00"}, FormatCase{"RM 1,200.50", "$1,200.50"}, FormatCase{" -rm 2.675 ", "-$2.68"},
    FormatCase{"RM", "RM"}, FormatCase{"RM 12abc", "RM 12abc"}, FormatCase{"Rm5", "Rm5"},
    // Unicode spaces around a number are blanks.
    FormatCase{"\xc2\xa0" "1000", "$1,000.00"}, FormatCase{"7\xe2\x80\x8a\xc2\xa0", "$7.00"},
    // Texts that hold no number come back unchanged.
    FormatCase{"", ""}, FormatCase{" ", " "}, FormatCase{"abc", "abc"}, FormatCase{"12abc", "12abc"},
    FormatCase{"$", "$"}, FormatCase{"$-2", "$-2"}, FormatCase{"$$5", "$$5"}, FormatCase{"1,,5", "1,,5"},
    FormatCase{",5", ",5"}, FormatCase{"1,", "1,"}, FormatCase{".", "."}, FormatCase{"1e", "1e"},
    FormatCase{"e5", "e5"}, FormatCase{"1 2", "1 2"}, FormatCase{"0x10", "0x10"}, FormatCase{"inf", "inf"},
    FormatCase{"\xd9\xa3", "\xd9\xa3"}, FormatCase{"1\xe2\x80\x8b" "000", "1\xe2\x80\x8b" "000"},
    FormatCase{"1\xc2\xa0" "000", "1\xc2\xa0" "000"}, FormatCase{"5\xc2", "5\xc2"}),
    [](const auto &info) { return casenames::spelled(info.param.text); });
// clang-format on

TEST(MoneyPatternLimits, a_number_beyond_a_double_fails_its_step)
{
    // Out of range gives an empty optional, whereas a text that is no number gives itself back.
    // Callers can therefore tell a failed step from a text to leave alone.
    EXPECT_FALSE(formatAmount("1E400"));
    EXPECT_FALSE(formatAmount(std::string(400, '9')));
    // 309 digits before the point, 102 commas between groups of three, and four more characters
    // for "$", "." and two decimals.
    EXPECT_EQ(formatAmount("1.7976931348623157E+308")->size(), 309 + 102 + 4);
}

TEST(MoneyPatternLimits, every_number_text_formats_and_reads_back)
{
    // Covers zero, a negative amount, values on and below half a cent, and sizes whose shortest
    // text has an exponent.
    for (double v : {0.0, 0.1, 2.675, -1234.5678, 1e15, 1e-5, 123456.789, 0.005}) {
        // The shortest text that reads back as v, as the library writes it.
        char buffer[32];
        // to_chars writes no terminating null, so the string is built from the start and the
        // returned end. The buffer is ample, as the shortest text of a double has at most 24
        // characters.
        const std::string text(buffer, std::to_chars(buffer, buffer + sizeof buffer, v).ptr);
        const auto formatted = formatAmount(text);
        ASSERT_TRUE(formatted) << text;
        // The money pattern adds a "$", so an unchanged text would mean that the number was not
        // recognised.
        EXPECT_NE(*formatted, text);
        const auto back = textToNumber(*formatted);
        ASSERT_TRUE(back);
        // Rounding to the cent may move the value by up to 0.005, as from 2.675 to 2.68. The
        // relative part allows for the limited precision of large doubles.
        EXPECT_NEAR(*back, v, 0.005 + std::fabs(v) * 1e-15) << *formatted;
    }
}

// The result is the leading number times factor, with the decimal point moved shift places to the
// left; 25 and 3 make 2.5 %. For "1.4" that is 35 / 1000 = "0.035". Nothing is rounded to the cent
// here, and trailing zeros are dropped, so "4000" gives "100".
TEST(ScaledNumberText, multiplies_the_leading_number_exactly)
{
    const struct {
        const char *text;
        unsigned factor, shift;
        // nullopt marks a number beyond a double, even though the product is worked out on decimal
        // digits. The largest double shows those digits: 17976931348623157 times 25 is
        // 449423283715578925, one digit more than a double can be relied on to keep.
        std::optional<std::string> expected;
    } cases[] = {
        {"1.4", 25, 3, "0.035"},
        {"-1.4", 25, 3, "-0.035"},
        {"$19,996.60", 25, 3, "499.915"},
        {"40", 25, 3, "1"},
        {"4000", 25, 3, "100"},
        {"1E+20", 25, 3, "2500000000000000000"},
        {"1.5E-05", 25, 3, "0.000000375"},
        {"0.000", 25, 3, "0"},
        {"-0", 25, 3, "0"},
        {"abc", 25, 3, "0"},
        {"12abc", 25, 3, "0.3"},
        {"  +$007.10x", 25, 3, "0.1775"},
        {"1E-400", 25, 3, "0"},
        {"1E400", 25, 3, std::nullopt},
        {"1.7976931348623157E+308", 25, 3, "449423283715578925" + std::string(289, '0')},
        {"3", 7, 0, "21"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(scaledNumberText(c.text, c.factor, c.shift), c.expected) << c.text;
}

// Rounds half away from zero, so -1.005 becomes -1.01, and a value that rounds to zero has no
// minus. plainText() leaves out trailing zeros: 1.395 counts as 1.40 and reads "1.4".
TEST(AmountOf, counts_the_leading_number_rounded_to_the_cent)
{
    // 300 digits, far beyond a double's 17.
    std::string threeHundred;
    for (int i = 0; i < 30; ++i)
        threeHundred += "1234567890";
    // The last row is a carry test: the million nines after the point round up through both
    // decimals into the whole part and give 1.
    const struct {
        std::string text;
        std::optional<std::string> cents; // as plain text
    } cases[] = {
        {"", "0"},
        {"abc", "0"},
        {"12abc", "12"},
        {"1.395", "1.4"},
        {"2.675", "2.68"},
        {"1.004", "1"},
        {"-1.005", "-1.01"},
        {"-0.004", "0"},
        {"$1,234.567", "1234.57"},
        {"-$0.10", "-0.1"},
        {"\xc2\xa0"
         "1000",
         "1000"},
        {"1E+20", "100000000000000000000"},
        {"1E-400", "0"},
        {"1E400", std::nullopt},
        {threeHundred + ".125", threeHundred + ".13"},
        {"0." + std::string(1'000'000, '9'), "1"},
    };
    for (const auto &c : cases) {
        // Cut to 40 characters, because one of the texts is a million digits long and would swamp
        // a failure message.
        SCOPED_TRACE(c.text.substr(0, 40));
        const auto amount = amountOf(c.text);
        // Once both sides agree on having a value, the single test of amount below covers both
        // dereferences.
        ASSERT_EQ(amount.has_value(), c.cents.has_value());
        if (amount) {
            EXPECT_EQ(amount->plainText(), *c.cents);
        }
    }
}

TEST(CentsArithmetic, adds_and_subtracts_exactly_at_any_size)
{
    // Dereferences without a check, so the texts used with it must lie within the range of a
    // double; "1E400" would be undefined behaviour here.
    const auto cents = [](const char *text) { return *amountOf(text); };
    EXPECT_EQ((cents("0.30") - cents("0.10")).plainText(), "0.2");
    EXPECT_EQ((cents("0.54") - cents("0.74")).plainText(), "-0.2");
    EXPECT_EQ((cents("1E+20") + cents("9")).plainText(), "100000000000000000009");
    EXPECT_EQ((cents("99.99") + cents("0.01")).plainText(), "100");
    // Cancelling out must give the same zero as a default Cents, with no negative zero left over
    // from the -5.
    EXPECT_EQ((cents("-5") + cents("5")), Cents());
    EXPECT_EQ((cents("-5") + cents("5")).plainText(), "0");
    EXPECT_EQ((cents("-5") - cents("-7.5")).plainText(), "2.5");
    EXPECT_EQ((cents("-5") - cents("0")).plainText(), "-5");
    EXPECT_EQ((cents("0") - cents("5")).plainText(), "-5");
    // The borrow runs through all the zeros of the larger number.
    EXPECT_EQ((cents("1000000") - cents("0.01")).plainText(), "999999.99");
    const std::string nines(300, '9');
    // The carry runs the full length and adds a digit: 300 nines and .99 plus .01 give 1 and 300
    // zeros.
    EXPECT_EQ((cents((nines + ".99").c_str()) + cents("0.01")).plainText(), "1" + std::string(300, '0'));
    // The smaller amount comes first, so the difference is taken the other way round and made
    // negative: .99 less .01 leaves .98.
    EXPECT_EQ((cents("0.01") - cents((nines + ".99").c_str())).plainText(), "-" + nines + ".98");
    EXPECT_EQ((cents(nines.c_str()) + cents("1")).plainText(), "1" + std::string(300, '0'));
}

// Sums may grow past the range of a double and stay exact; fitsDouble() is what reports the limit.
// 1.1E308 lies below the largest double of about 1.798E308 and 2E308 above it. The sign plays no
// part, so -3.4E308 does not fit either.
TEST(CentsArithmetic, knows_where_a_double_ends)
{
    const auto cents = [](const char *text) { return *amountOf(text); };
    EXPECT_TRUE(cents("1.7976931348623157E+308").fitsDouble());
    EXPECT_TRUE((cents("1E308") + cents("1E307")).fitsDouble());
    EXPECT_FALSE((cents("1E308") + cents("1E308")).fitsDouble());
    EXPECT_FALSE((cents("-1.7E308") - cents("1.7E308")).fitsDouble());
    EXPECT_TRUE(cents("-1E300").fitsDouble());
}

} // namespace
