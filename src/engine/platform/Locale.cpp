/*
 * Answers which language to use by trying the override, then the first entry of SDL's preferred
 * list, then "en". Both sources pass through LanguageOf, so callers see one form of code.
 */
#include "engine/platform/Locale.h"

#include <SDL.h>

#include <cctype>

namespace engine {
namespace {

std::string overrideCode;

// "fr", "FR", "fr_FR" all give "fr"; anything that is not two or three letters gives nothing.
std::string LanguageOf(const char* code) {
    std::string language;
    for (const char* c = code; *c && *c != '_' && *c != '-' && *c != '.'; ++c) {
        if (!std::isalpha(static_cast<unsigned char>(*c))) return {};
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
    return language.size() == 2 || language.size() == 3 ? language : std::string{};
}

}  // namespace

std::string Locale::SystemLanguage() {
    if (!overrideCode.empty()) return overrideCode;
    std::string language;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // The code is copied out here because the list is freed next.
        if (locales[0].language) language = LanguageOf(locales[0].language);
        SDL_free(locales);
    }
    return language.empty() ? "en" : language;
}

void Locale::Override(const std::string& languageCode) {
    // A code that LanguageOf refuses, such as "x1", clears the override too.
    overrideCode = languageCode.empty() ? std::string{} : LanguageOf(languageCode.c_str());
}

}  // namespace engine
