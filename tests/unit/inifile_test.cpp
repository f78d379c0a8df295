// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "settings/inifile.h"
#include "settings/storedinteger.h"

#include "casenames.h"

#include <gtest/gtest.h>

using telvora::settings::ini::value;
using telvora::settings::ini::withValue;

namespace {

// Checks how one key is read from and written into settings text held in a string, and how number
// text is parsed. value gives nothing when the section lacks the key; withValue returns the whole
// text with the key set, and that result goes back through value, so the two must agree on which
// line counts. The key is given with plain spaces, while a line that withValue adds spells them
// %20.
const char *const kKey = "Show Tips at Startup";

// Of two lines with the same key the last one wins: 1 and then 0 gives 0. A key above the first
// section header belongs to no section.
TEST(IniValue, finds_the_key_in_its_section_as_qt_writes_it)
{
    const struct {
        std::string file;
        // No value means the key was not found; an empty string means its line is there with
        // nothing after the equals sign.
        std::optional<std::string> expected;
    } cases[] = {
        {"", std::nullopt},
        {"[Options]\nShow%20Tips%20at%20Startup=0\n", "0"},
        {"[Options]\r\nShow%20Tips%20at%20Startup = 0 \r\n", "0"},
        {"[Options]\nShow%20Tips%20at%20Startup=\"0\"\n", "0"},
        {"[Options]\nShow%20Tips%20at%20Startup=1\nShow%20Tips%20at%20Startup=0", "0"},
        {"[Other]\nShow%20Tips%20at%20Startup=0\n", std::nullopt},
        {"Show%20Tips%20at%20Startup=0\n[Options]\n", std::nullopt},
        {"[Options]\n;Show%20Tips%20at%20Startup=0\n", std::nullopt},
        {"[Options]\nShow Tips at Startup=0\n", "0"},
        {"[Options]\rShow%20Tips%20at%20Startup=0\r", "0"},
        {"[Options]\nShow%20Tips%20at%20Startup=\n", ""},
        {"[Opt\xff]\n[Options]\nShow%20Tips%20at%20Startup=abc,d\n", "abc,d"},
        // As Qt reads them: a byte-order mark, a comment after a value or a
        // section's name, a ';' inside quotes.
        {"\xEF\xBB\xBF[Options]\nShow%20Tips%20at%20Startup=0\n", "0"},
        {"[Options]\nShow%20Tips%20at%20Startup=0 ; off\n", "0"},
        {"[Options] ; x\nShow%20Tips%20at%20Startup=0\n", "0"},
        {"[Options]\nShow%20Tips%20at%20Startup=\"0;1\"\n", "0;1"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(value(c.file, "Options", kKey), c.expected) << c.file;
}

// A new key goes after the section's last entry, ahead of the blank line before the next section.
// A missing section is added at the end after a blank line, and new lines take the ending the text
// already uses.
TEST(IniWithValue, changes_the_value_and_nothing_else)
{
    const struct {
        std::string before, after;
    } cases[] = {
        {"", "[Options]\nShow%20Tips%20at%20Startup=0\n"},
        {"[Options]\nShow%20Tips%20at%20Startup=1\n", "[Options]\nShow%20Tips%20at%20Startup=0\n"},
        {"[Options]\r\nShow%20Tips%20at%20Startup = 1  \r\n[B]\r\nx=\xff\r\n",
         "[Options]\r\nShow%20Tips%20at%20Startup = 0  \r\n[B]\r\nx=\xff\r\n"},
        {"[Options]\nother=1\n\n[B]\ny=2\n", "[Options]\nother=1\nShow%20Tips%20at%20Startup=0\n\n[B]\ny=2\n"},
        {"[Options]\nother=1", "[Options]\nother=1\nShow%20Tips%20at%20Startup=0\n"},
        {"[A]\r\nz=\xe9\r\n", "[A]\r\nz=\xe9\r\n\r\n[Options]\r\nShow%20Tips%20at%20Startup=0\r\n"},
        {"[A]\nz=1", "[A]\nz=1\n\n[Options]\nShow%20Tips%20at%20Startup=0\n"},
        {"[Options]\nShow%20Tips%20at%20Startup=1\n[B]\n[Options]\nShow%20Tips%20at%20Startup=1\n",
         "[Options]\nShow%20Tips%20at%20Startup=1\n[B]\n[Options]\nShow%20Tips%20at%20Startup=0\n"},
        {"\xEF\xBB\xBF[Options]\nShow%20Tips%20at%20Startup=1\n",
         "\xEF\xBB\xBF[Options]\nShow%20Tips%20at%20Startup=0\n"},
        {"[Options]\nShow%20Tips%20at%20Startup=1 ; off\n", "[Options]\nShow%20Tips%20at%20Startup=0 ; off\n"},
        {"[Options] ; x\nShow%20Tips%20at%20Startup=1\n", "[Options] ; x\nShow%20Tips%20at%20Startup=0\n"},
    };
    for (const auto &c : cases) {
        const std::string after = withValue(c.before, "Options", kKey, "0");
        EXPECT_EQ(after, c.after) << c.before;
        // With [Options] there twice, changing only the first copy would leave the last at 1, and
        // this read would fail.
        EXPECT_EQ(value(after, "Options", kKey), "0") << c.before;
    }
}

struct IntCase {
    const char *text;
    std::optional<std::int32_t> value;
    // GoogleTest finds this by the argument's type; the quotes make an empty text or outer blanks
    // visible.
    friend void PrintTo(const IntCase &c, std::ostream *os) { *os << '"' << c.text << '"'; }
};

class Int32Text : public testing::TestWithParam<IntCase> {};

// Blanks around the number and one leading sign are accepted; 2147483648, one past the largest
// value, is refused, not wrapped or clamped.
TEST_P(Int32Text, reads_decimal_32_bit_integers_only)
{
    EXPECT_EQ(telvora::settings::textToInt32(GetParam().text), GetParam().value) << GetParam().text;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Table, Int32Text, testing::Values(
    IntCase{"0", 0}, IntCase{"1", 1}, IntCase{"2", 2}, IntCase{"-1", -1}, IntCase{" 7 ", 7}, IntCase{"+5", 5},
    IntCase{"2147483647", 2147483647}, IntCase{"-2147483648", std::numeric_limits<std::int32_t>::min()},
    IntCase{"2147483648", std::nullopt}, IntCase{"99999999999", std::nullopt}, IntCase{"", std::nullopt},
    IntCase{"abc", std::nullopt}, IntCase{"1.5", std::nullopt}, IntCase{"+-1", std::nullopt},
    IntCase{"++1", std::nullopt}, IntCase{"0x1", std::nullopt}, IntCase{"1 2", std::nullopt}),
    [](const auto &info) { return casenames::spelled(info.param.text); });
// clang-format on

} // namespace
