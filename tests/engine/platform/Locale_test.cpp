/*
 * Checks the two-letter system language against the environment variables it comes from, and the
 * override that goes before them. LocaleEnvironment clears those variables, sets LANG and restores
 * the old values when it goes out of scope, so the tests don't depend on the language of the
 * machine.
 */
#include "engine/platform/Locale.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

using engine::Locale;

// Sets the locale variables SDL reads for one test and puts them back afterwards.
class LocaleEnvironment {
public:
    explicit LocaleEnvironment(const char* lang) {
        for (const char* name : NAMES) {
            // The value is copied into a string because later setenv and unsetenv calls may
            // invalidate the pointer getenv returned.
            const char* value = std::getenv(name);
            saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        if (lang) setenv("LANG", lang, 1);
    }
    ~LocaleEnvironment() {
        for (std::size_t i = 0; i < std::size(NAMES); ++i) {
            // Entries of saved match NAMES by index. An empty optional means the variable was
            // unset, which differs from set but empty.
            if (saved[i]) {
                setenv(NAMES[i], saved[i]->c_str(), 1);
            } else {
                unsetenv(NAMES[i]);
            }
        }
    }

private:
    static constexpr const char* NAMES[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved;
};

TEST(Locale, SystemLanguageIsTheTwoLetterCodeOrEnglish) {
    struct Case {
        const char* lang;
        const char* expected;
    };
    const Case cases[] = {{"fr_FR.UTF-8", "fr"}, {"de_DE", "de"}, {"C", "en"}, {nullptr, "en"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang ? c.lang : "(unset)");
        // Built anew for each case and destroyed at the end of the round, so no LANG carries over
        // to the next.
        LocaleEnvironment env(c.lang);
        EXPECT_EQ(Locale::SystemLanguage(), c.expected);
    }
}

TEST(Locale, OverrideWinsUntilCleared) {
    LocaleEnvironment env("de_DE.UTF-8");
    Locale::Override("fr");
    EXPECT_EQ(Locale::SystemLanguage(), "fr");
    Locale::Override("");
    EXPECT_EQ(Locale::SystemLanguage(), "de");
}

}  // namespace
