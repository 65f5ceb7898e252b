/*
 * Checks how the program's language and locale are chosen from a setting and the environment. A
 * table of cases feeds one parameterized test, which hands the choice function a lookup into the
 * case's own map instead of the process environment, so the results do not depend on the machine
 * running them. Together the cases fix the precedence: QV_LANGUAGE, then the setting, then the
 * locale variables.
 */
#include "platform/Language.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

namespace {

struct LanguageCase {
    const char* name;
    // Holds just the variables that are set in this case; one left out counts as unset.
    std::map<std::string, QString> environment;
    QString setting;
    // The locale is not checked when this is empty, so the territory in such a row has no effect.
    QString language;              // expected; empty: the program's own texts
    QLocale::Territory territory;  // expected when a language is chosen
};

class LanguageChoice : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageChoice, FollowsVariableSettingAndLocale) {
    const LanguageCase& c = GetParam();
    const qv::Language::Choice choice = qv::Language::choose(c.setting, [&](const char* variable) {
        const auto it = c.environment.find(variable);
        // An unset variable is given as a null string, which the choice has to treat as absent.
        return it == c.environment.end() ? QString() : it->second;
    });
    EXPECT_EQ(choice.language, c.language);
    if (!c.language.isEmpty()) {
        // The table expects no languages but German and English, so whatever is not "de" must have
        // an English locale.
        EXPECT_EQ(choice.locale.language(),
                  c.language == QLatin1String("de") ? QLocale::German : QLocale::English);
        EXPECT_EQ(choice.locale.territory(), c.territory);
    }
}

// Each case's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores. The rows vary one rule at a time: with LANG fr_FR and LANGUAGE
// "fr:de:en" the unknown French is passed over and German is chosen, while LANG fr_FR alone falls
// back to English.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoice,
    ::testing::Values(
        LanguageCase{"nothing_set", {}, {}, {}, QLocale::AnyTerritory},
        LanguageCase{"c_locale", {{"LANG", "C.UTF-8"}}, {}, {}, QLocale::AnyTerritory},
        LanguageCase{"posix_ignores_language_list",
                     {{"LANG", "POSIX"}, {"LANGUAGE", "de"}},
                     {},
                     {},
                     QLocale::AnyTerritory},
        LanguageCase{"german_lang", {{"LANG", "de_DE.UTF-8"}}, {}, "de", QLocale::Germany},
        LanguageCase{
            "austrian_territory_kept", {{"LANG", "de_AT.UTF-8"}}, {}, "de", QLocale::Austria},
        LanguageCase{"lc_messages_before_lang",
                     {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}},
                     {},
                     "en",
                     QLocale::UnitedKingdom},
        LanguageCase{
            "lc_all_before_all",
            {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "en_US.UTF-8"}, {"LC_ALL", "de_CH.UTF-8"}},
            {},
            "de",
            QLocale::Switzerland},
        LanguageCase{"language_list_first_known",
                     {{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr:de:en"}},
                     {},
                     "de",
                     QLocale::Germany},
        LanguageCase{"unknown_language_gives_english",
                     {{"LANG", "fr_FR.UTF-8"}},
                     {},
                     "en",
                     QLocale::UnitedStates},
        LanguageCase{"setting_overrides_locale",
                     {{"LANG", "de_DE.UTF-8"}},
                     "en",
                     "en",
                     QLocale::UnitedStates},
        LanguageCase{"setting_applies_under_c", {{"LANG", "C"}}, "de", "de", QLocale::Germany},
        LanguageCase{"setting_auto_leaves_locale",
                     {{"LANG", "de_DE.UTF-8"}},
                     "auto",
                     "de",
                     QLocale::Germany},
        LanguageCase{"variable_overrides_setting",
                     {{"LANG", "de_DE.UTF-8"}, {"QV_LANGUAGE", "C"}},
                     "de",
                     {},
                     QLocale::AnyTerritory},
        LanguageCase{"variable_names_language",
                     {{"LANG", "C.UTF-8"}, {"QV_LANGUAGE", "de"}},
                     {},
                     "de",
                     QLocale::Germany}),
    [](const ::testing::TestParamInfo<LanguageCase>& info) { return info.param.name; });

}  // namespace
