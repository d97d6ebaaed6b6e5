/*
 * Asks fontconfig for an upright face of the given weight and returns the path of the file it
 * ranks closest.
 */
#include "engine/font/SystemFont.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace engine {

std::optional<std::string> FindSystemFont(const std::string& family, bool bold) {
    if (!FcInit()) return std::nullopt;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
        FcNameParse(reinterpret_cast<const FcChar8*>(family.c_str())), &FcPatternDestroy);
    if (!pattern) return std::nullopt;
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, FC_SLANT_ROMAN);
    // The configured rules and then the defaults fill in what the pattern leaves open; FcFontMatch
    // expects both to have run before it.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> match(
        FcFontMatch(nullptr, pattern.get(), &result), &FcPatternDestroy);
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch || !file)
        return std::nullopt;
    // The path belongs to the match, so it is copied before the match is destroyed.
    return std::string(reinterpret_cast<const char*>(file));
}

}  // namespace engine
