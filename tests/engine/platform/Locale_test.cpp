/*
 * Checks how the system language is picked from the environment variables and how an override
 * takes precedence. Each case sets or clears the four variables, asks for the language with the
 * game's list, and compares the two-letter result. The variables and the override are
 * process-wide, so a test has to put back what it changed.
 */
#include "engine/platform/Locale.h"

#include <gtest/gtest.h>

#include <string>

#include "support/ScopedEnvironment.h"

namespace {

using engine::Locale;

// The list has no de, which lets the cases tell LANGUAGE, filtered by the list, from the other
// variables, which are not: LANG=de_DE still gives de.
const std::vector<std::string> GAME_LANGUAGES = {"en", "fr"};

// gettext's order: the first language of LANGUAGE the game has, then the first set variable of
// LC_ALL, LC_MESSAGES and LANG, whichever language it names.
TEST(Locale, SystemLanguageFollowsLanguageThenLcAllThenLcMessagesThenLang) {
    struct Case {
        const char* language;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr, "fr_FR.UTF-8", "fr"},
        {nullptr, nullptr, nullptr, "de_DE", "de"},
        {nullptr, nullptr, nullptr, "C", "en"},
        {nullptr, nullptr, nullptr, nullptr, "en"},
        {nullptr, "en_GB.UTF-8", nullptr, "fr_FR.UTF-8", "en"},
        {nullptr, "fr_CA.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "fr"},
        {nullptr, nullptr, "fr_BE.UTF-8", "en_US.UTF-8", "fr"},
        {nullptr, "", "fr_FR@euro", "en_US.UTF-8", "fr"},  // an empty variable counts as unset
        {"fr", nullptr, nullptr, "en_US.UTF-8", "fr"},
        {"fr", "en_GB.UTF-8", nullptr, nullptr, "fr"},
        {"de:fr_CH:en", nullptr, nullptr, "en_US.UTF-8", "fr"},  // German is not in the game
        {"de:it", nullptr, nullptr, "fr_FR.UTF-8", "fr"},        // no listed language is
        {"", nullptr, nullptr, "fr_FR.UTF-8", "fr"},
    };
    for (const Case& c : cases) {
        // Null prints as a dash and a set value in quotes, so a failed case shows an unset
        // variable apart from an empty one.
        const auto shown = [](const char* v) { return v ? "\"" + std::string(v) + "\"" : "-"; };
        SCOPED_TRACE("LANGUAGE=" + shown(c.language) + " LC_ALL=" + shown(c.lcAll) +
                     " LC_MESSAGES=" + shown(c.lcMessages) + " LANG=" + shown(c.lang));
        // Sets all four, null meaning unset, so that nothing from the shell running the tests
        // leaks into a case.
        const testing_support::ScopedEnvironment env{{"LANGUAGE", c.language},
                                                     {"LC_ALL", c.lcAll},
                                                     {"LC_MESSAGES", c.lcMessages},
                                                     {"LANG", c.lang}};
        EXPECT_EQ(Locale::SystemLanguage(GAME_LANGUAGES), c.expected);
    }
}

TEST(Locale, OverrideWinsUntilCleared) {
    const testing_support::ScopedEnvironment env{
        {"LANGUAGE", nullptr}, {"LC_ALL", nullptr}, {"LC_MESSAGES", nullptr}, {"LANG", "de_DE"}};
    // LANG names de throughout, so fr can come from the override alone.
    Locale::Override("fr");
    EXPECT_EQ(Locale::SystemLanguage(GAME_LANGUAGES), "fr");
    Locale::Override("");
    EXPECT_EQ(Locale::SystemLanguage(GAME_LANGUAGES), "de");
}

}  // namespace
