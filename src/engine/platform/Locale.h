#pragma once
// The system language as a lower-case two-letter code ("en", "fr", ...), from the platform's
// preferred locales; Override (the --lang option) stands for it. "en" when nothing usable is
// known, as under the C locale where the platform reports no preference.

#include <string>

namespace engine {

class Locale {
public:
    static std::string SystemLanguage();
    static void Override(const std::string& languageCode);  // empty: back to the system's
};

}  // namespace engine
