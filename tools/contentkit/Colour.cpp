/*
 * Converts colours between hue, channel and text forms and measures how different two of them
 * look. Hsl works in fractions of a turn and of full intensity, and Byte brings the results to 8
 * bits. The distances rely on the shared colourvision functions.
 */
#include "Colour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace contentkit {
namespace {

double HueChannel(double p, double q, double t) {
    // The callers shift the hue by a third of a turn either way, so hue 0 asks for t = -1/3, which
    // wraps to 2/3.
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

std::uint8_t Byte(double unit) {
    // Rounds to the nearest step, then clamps, since converting an out-of-range double to a byte
    // is undefined.
    const double v = std::round(unit * 255.0);
    return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

}  // namespace

Rgb Rgb::Hsl(double hue, double saturation, double lightness) {
    const double h = std::fmod(hue, 360.0) / 360.0;
    if (saturation <= 0) return {Byte(lightness), Byte(lightness), Byte(lightness)};
    // For hue 120, saturation 1, lightness 0.5: q = 1 and p = 0, so only green gets q and the
    // result is #00FF00.
    const double q = lightness < 0.5 ? lightness * (1 + saturation)
                                     : lightness + saturation - lightness * saturation;
    const double p = 2 * lightness - q;
    return {Byte(HueChannel(p, q, h + 1.0 / 3)), Byte(HueChannel(p, q, h)),
            Byte(HueChannel(p, q, h - 1.0 / 3))};
}

std::string Rgb::Svg() const {
    // Room for "#", six digits and the closing null.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", r, g, b);
    return text;
}

std::string Rgb::Catalogue(std::uint8_t a) const {
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", r, g, b, a);
    return text;
}

double Rgb::DeltaE(const Rgb& other, colourvision::Vision vision) const {
    return colourvision::DeltaE(colourvision::Seen(r, g, b, vision),
                                colourvision::Seen(other.r, other.g, other.b, vision));
}

double Rgb::WorstDeltaE(const Rgb& other) const {
    // Starts from typical vision, so the loop can only lower the value.
    double worst = DeltaE(other);
    for (colourvision::Vision vision : colourvision::ALL_VISIONS)
        worst = std::min(worst, DeltaE(other, vision));
    return worst;
}

const std::vector<NamedColour>& DistinctColours() {
    static const std::vector<NamedColour> colours = {
        {Rgb::Hex(0xE02020), "red", "rouge", "rouge", "rouges", "rouges"},
        {Rgb::Hex(0x0080E0), "blue", "bleu", "bleue", "bleus", "bleues"},
        {Rgb::Hex(0x40E080), "green", "vert", "verte", "verts", "vertes"},
        {Rgb::Hex(0xE0C000), "yellow", "jaune", "jaune", "jaunes", "jaunes"},
        {Rgb::Hex(0x400080), "purple", "violet", "violette", "violets", "violettes"},
    };
    return colours;
}

}  // namespace contentkit
