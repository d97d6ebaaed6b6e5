#pragma once
// The system language as a lower-case two-letter code ("en", "fr", ...); Override (the --lang
// option) stands for it. On Linux it follows gettext's order: the first language of LANGUAGE
// (a colon-separated list) that the game has, else the language of the first set variable of
// LC_ALL, LC_MESSAGES and LANG. Elsewhere the platform's preferred locales tell. "en" when
// nothing usable is known, as under the C locale.

#include <string>
#include <vector>

namespace engine {

class Locale {
public:
    // `available`: the languages the game has, which LANGUAGE picks among.
    static std::string SystemLanguage(const std::vector<std::string>& available);
    static void Override(const std::string& languageCode);  // empty: back to the system's
};

}  // namespace engine
