/*
 * Chooses a language code in steps: an override if one is set, else what the environment or SDL
 * prefers, else "en". PreferredLanguage has two builds, one for Linux and FreeBSD and one for
 * other systems, and both clean their input through LanguageOf. Nothing is cached, so a changed
 * variable shows at the next call. The result may be a language absent from `available`.
 */
#include "engine/platform/Locale.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace engine {
namespace {

std::string overrideCode;

// "fr", "FR", "fr_FR" all give "fr"; anything that is not two or three letters gives nothing.
std::string LanguageOf(const char* code) {
    std::string language;
    // "pt_BR.UTF-8" stops at "_" and gives "pt"; "C" is too short and "POSIX" too long, so both
    // give nothing.
    for (const char* c = code; *c && *c != '_' && *c != '-' && *c != '.' && *c != '@'; ++c) {
        if (!std::isalpha(static_cast<unsigned char>(*c))) return {};
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(*c)));
    }
    return language.size() == 2 || language.size() == 3 ? language : std::string{};
}

#if defined(__linux__) || defined(__FreeBSD__)
std::string PreferredLanguage(const std::vector<std::string>& available) {
    if (const char* list = std::getenv("LANGUAGE")) {
        std::istringstream entries(list);
        for (std::string entry; std::getline(entries, entry, ':');) {
            std::string language = LanguageOf(entry.c_str());
            if (std::find(available.begin(), available.end(), language) != available.end())
                return language;
        }
    }
    // POSIX: the first of these that is set and not empty names the locale of messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first set variable decides even if LanguageOf rejects it: LC_ALL=C with LANG=fr_FR
        // ends in "en".
        if (const char* value = std::getenv(name); value && *value) return LanguageOf(value);
    }
    return {};
}
#else
std::string PreferredLanguage(const std::vector<std::string>& available) {
    std::string language;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        for (const SDL_Locale* l = locales; l->language && language.empty(); ++l) {
            const std::string code = LanguageOf(l->language);
            if (std::find(available.begin(), available.end(), code) != available.end())
                language = code;
        }
        // With no match the first preference stands; an empty list has a null language here.
        if (language.empty() && locales[0].language) language = LanguageOf(locales[0].language);
        SDL_free(locales);
    }
    return language;
}
#endif

}  // namespace

std::string Locale::SystemLanguage(const std::vector<std::string>& available) {
    if (!overrideCode.empty()) return overrideCode;
    const std::string language = PreferredLanguage(available);
    return language.empty() ? "en" : language;
}

void Locale::Override(const std::string& languageCode) {
    // A code LanguageOf rejects, such as "english", also clears the override.
    overrideCode = languageCode.empty() ? std::string{} : LanguageOf(languageCode.c_str());
}

}  // namespace engine
