#pragma once
// The system language as a two-letter code ("en", "fr", ...), from the platform's preferred
// locales; Override (the --lang option) stands for it. "en" when nothing is known.

#include <string>

namespace engine {

class Locale {
public:
    static std::string SystemLanguage();
    static void Override(const std::string& languageCode);  // empty: back to the system's
};

}  // namespace engine
