// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 The Telvora developers

#include "base/programinfo.h"
#include "calculator/statement.h"
#include "language/language.h"
#include "tips/tipbook.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace {

using telvora::language::chooseLanguage;
using telvora::language::languageCalled;

struct ChoiceCase {
    const char *name;
    std::optional<std::string_view> commandLine;
    std::string_view setting;
    std::string_view spoken;
    std::optional<std::string> told; // the unknown language told on the terminal
};

void PrintTo(const ChoiceCase &c, std::ostream *os)
{
    *os << c.name;
}

class LanguageChoice : public testing::TestWithParam<ChoiceCase> {};

// Malay unless the user chose another language the program has, by the
// command line first; whatever the user asked for that it has not is told
// and Malay is used.
TEST_P(LanguageChoice, is_the_users_never_the_systems)
{
    const ChoiceCase &c = GetParam();
    const auto choice = chooseLanguage(c.commandLine, c.setting);
    EXPECT_EQ(choice.code, c.spoken);
    EXPECT_EQ(choice.unknown, c.told);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoice,
    testing::Values(ChoiceCase{"nothing_chosen_is_malay", std::nullopt, "", "ms", std::nullopt},
                    ChoiceCase{"a_blank_setting_is_no_choice", std::nullopt, "  ", "ms", std::nullopt},
                    ChoiceCase{"the_setting_chooses_english", std::nullopt, "en", "en", std::nullopt},
                    ChoiceCase{"the_setting_in_capitals", std::nullopt, "EN", "en", std::nullopt},
                    ChoiceCase{"the_setting_chooses_malay", std::nullopt, "ms", "ms", std::nullopt},
                    ChoiceCase{"the_command_line_over_the_setting", "ms", "en", "ms", std::nullopt},
                    ChoiceCase{"the_command_line_alone", "en", "", "en", std::nullopt},
                    ChoiceCase{"an_unknown_setting_is_told", std::nullopt, "fr", "ms", "fr"},
                    ChoiceCase{"a_locale_name_is_no_language_of_ours", std::nullopt, "en_US", "ms", "en_US"},
                    ChoiceCase{"an_unknown_command_line_is_told_over_a_known_setting", "xx", "en", "ms", "xx"},
                    ChoiceCase{"an_empty_command_line_choice_is_told", "", "en", "ms", ""}),
    [](const testing::TestParamInfo<ChoiceCase> &info) { return std::string(info.param.name); });

TEST(Languages, malay_is_the_source_and_every_code_is_found_by_itself)
{
    EXPECT_EQ(telvora::language::kSourceLanguage, "ms");
    for (const auto &row : telvora::language::kLanguages) {
        const auto found = languageCalled(row.code);
        ASSERT_TRUE(found.has_value()) << row.code;
        EXPECT_EQ(found->code, row.code);
    }
    EXPECT_FALSE(languageCalled("").has_value());
    EXPECT_FALSE(languageCalled("e").has_value());
    EXPECT_FALSE(languageCalled("eng").has_value());
}

// The Qt-free texts take their words from the translation and fill in
// what is not words.
TEST(TranslatedWords, are_filled_in_as_the_source_is)
{
    EXPECT_EQ(telvora::base::versionText({1, 0, 5}, "Versi %1"), "Versi 1.0.5");
    EXPECT_EQ(telvora::base::versionText({1, 0, 5}, "%1"), "1.0.5");
    EXPECT_EQ(telvora::tips::missingFileText("%1?\n\n%1 %%1"), "TIPOFDAY.TXT?\r\n\r\nTIPOFDAY.TXT %TIPOFDAY.TXT");
}

// The statement takes its words, and only its words, from the language:
// each heading and label is asked for in the context it is filed under,
// the figures and the author's card are printed as they stand.
std::string marked(const char *context, const char *malay)
{
    const std::string_view c(context);
    return std::string(c == telvora::calculator::kWindowWords      ? "<W:"
                       : c == telvora::calculator::kStatementWords ? "<S:"
                                                                   : "<?:")
           + malay + ">";
}

TEST(StatementWords, are_the_headings_and_labels_never_the_figures_or_the_card)
{
    using telvora::printing::PrintItem;
    telvora::calculator::FieldTexts t;
    for (std::size_t i = 0; i < t.size(); ++i)
        t[i] = "$" + std::to_string(i + 1) + ".00";
    const telvora::base::AuthorCard card{"Nama", "Institusi", "Inst", "IN", "Poskod", "00-0", "a@example.org", "H"};
    const auto malay = telvora::calculator::statementLines(t, card);
    const auto translated = telvora::calculator::statementLines(t, card, marked);
    ASSERT_EQ(translated.size(), malay.size());
    int asked = 0;
    for (std::size_t n = 0; n < malay.size(); ++n) {
        ASSERT_EQ(translated[n].size(), malay[n].size()) << "line " << n + 1;
        for (std::size_t i = 0; i < malay[n].size(); ++i) {
            const PrintItem &was = malay[n][i];
            const PrintItem &is = translated[n][i];
            ASSERT_EQ(is.kind, was.kind);
            EXPECT_EQ(is.column, was.column);
            const bool word = is.text.starts_with("<");
            asked += word ? 1 : 0;
            // A word is the Malay, asked for in its context; else the very text.
            std::string unmarked = is.text;
            if (word)
                unmarked = is.text.substr(3).erase(is.text.rfind('>') - 3, 1);
            EXPECT_EQ(unmarked, was.text) << "line " << n + 1;
            EXPECT_FALSE(is.text.starts_with("<?:")) << is.text;
        }
    }
    // The two section headings of the window, their 14 labels, the C
    // heading and its note, and the author's rule.
    EXPECT_EQ(asked, 2 + telvora::calculator::kFieldCount + 3);
    EXPECT_EQ(translated[11][1].text, std::string("<W:") + telvora::calculator::kIncomeHeading + "> ");
}

} // namespace
