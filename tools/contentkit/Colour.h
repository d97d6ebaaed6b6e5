#pragma once
// Colours of the generated content: 8-bit channels, written "#RRGGBB" in pictures and
// "#RRGGBBAA" in the catalogue, plus the named colours that puzzles talk about in both languages.

#include <cstdint>
#include <string>
#include <vector>

#include "ColourVision.h"

namespace contentkit {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;

    static Rgb Hex(std::uint32_t rgb) {
        return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                static_cast<std::uint8_t>(rgb)};
    }
    // From hue in degrees, saturation and lightness in 0..1.
    static Rgb Hsl(double hue, double saturation, double lightness);
    std::string Svg() const;                            // "#RRGGBB"
    std::string Catalogue(std::uint8_t a = 255) const;  // "#RRGGBBAA"
    // CIE76 distance in Lab space as seen with `vision`: about 2.3 is the smallest difference
    // people notice.
    double DeltaE(const Rgb& other,
                  colourvision::Vision vision = colourvision::Vision::Typical) const;
    // The distance for the player, with typical vision or a colour blindness, who sees it least.
    double WorstDeltaE(const Rgb& other) const;
};

// A colour a puzzle names: its English word and the French adjective in its four forms.
struct NamedColour {
    Rgb rgb;
    const char* en;
    const char* frMasculine;
    const char* frFeminine;
    const char* frMasculinePlural;
    const char* frFemininePlural;

    bool operator==(const NamedColour& other) const { return rgb == other.rgb; }
    const char* Fr(bool feminine, bool plural) const {
        if (plural) return feminine ? frFemininePlural : frMasculinePlural;
        return feminine ? frFeminine : frMasculine;
    }
};

// Colours far apart from one another, safe to tell apart at a small size and at least
// colourvision::MIN_DISTINCT_DELTA_E apart in every vision, colour blindness included.
const std::vector<NamedColour>& DistinctColours();

namespace ink {
inline const Rgb CARD = Rgb::Hex(0xFFFFFF);
inline const Rgb CARD_EDGE = Rgb::Hex(0xCFD8DC);
inline const Rgb DARK = Rgb::Hex(0x37474F);
inline const Rgb SOFT = Rgb::Hex(0xB0BEC5);
}  // namespace ink

}  // namespace contentkit
