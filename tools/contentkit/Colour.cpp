#include "Colour.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace contentkit {
namespace {

double HueChannel(double p, double q, double t) {
    if (t < 0) t += 1;
    if (t > 1) t -= 1;
    if (t < 1.0 / 6) return p + (q - p) * 6 * t;
    if (t < 0.5) return q;
    if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

std::uint8_t Byte(double unit) {
    const double v = std::round(unit * 255.0);
    return static_cast<std::uint8_t>(v < 0 ? 0 : v > 255 ? 255 : v);
}

struct Lab {
    double l, a, b;
};

Lab ToLab(const Rgb& c) {
    auto linear = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    const double r = linear(c.r), g = linear(c.g), b = linear(c.b);
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

}  // namespace

Rgb Rgb::Hsl(double hue, double saturation, double lightness) {
    const double h = std::fmod(hue, 360.0) / 360.0;
    if (saturation <= 0) return {Byte(lightness), Byte(lightness), Byte(lightness)};
    const double q = lightness < 0.5 ? lightness * (1 + saturation)
                                     : lightness + saturation - lightness * saturation;
    const double p = 2 * lightness - q;
    return {Byte(HueChannel(p, q, h + 1.0 / 3)), Byte(HueChannel(p, q, h)),
            Byte(HueChannel(p, q, h - 1.0 / 3))};
}

std::string Rgb::Svg() const {
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", r, g, b);
    return text;
}

std::string Rgb::Catalogue(std::uint8_t a) const {
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", r, g, b, a);
    return text;
}

double Rgb::DeltaE(const Rgb& other) const {
    const Lab p = ToLab(*this), q = ToLab(other);
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) +
                     (p.b - q.b) * (p.b - q.b));
}

Rgb Simulated(const Rgb& colour, Vision vision) {
    static const double MATRICES[3][3][3] = {{{0.152286, 1.052583, -0.204868},
                                              {0.114503, 0.786281, 0.099216},
                                              {-0.003882, -0.048116, 1.051998}},
                                             {{0.367322, 0.860646, -0.227968},
                                              {0.280085, 0.672501, 0.047413},
                                              {-0.011820, 0.042940, 0.968881}},
                                             {{1.255528, -0.076749, -0.178779},
                                              {-0.078411, 0.930809, 0.147602},
                                              {0.004733, 0.691367, 0.303900}}};
    auto linear = [](std::uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    auto encoded = [](double v) {
        v = v < 0 ? 0 : v > 1 ? 1 : v;
        return Byte(v <= 0.0031308 ? v * 12.92 : 1.055 * std::pow(v, 1 / 2.4) - 0.055);
    };
    const double in[3] = {linear(colour.r), linear(colour.g), linear(colour.b)};
    const auto& m = MATRICES[static_cast<int>(vision)];
    double out[3];
    for (int i = 0; i < 3; ++i) out[i] = m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2];
    return {encoded(out[0]), encoded(out[1]), encoded(out[2])};
}

double LeastDeltaE(const Rgb& a, const Rgb& b) {
    double least = a.DeltaE(b);
    for (Vision vision : {Vision::Protanopia, Vision::Deuteranopia, Vision::Tritanopia})
        least = std::min(least, Simulated(a, vision).DeltaE(Simulated(b, vision)));
    return least;
}

const std::vector<NamedColour>& DistinctColours() {
    static const std::vector<NamedColour> colours = {
        {Rgb::Hex(0xE53935), "red", "rouge", "rouge", "rouges", "rouges"},
        {Rgb::Hex(0x1E88E5), "blue", "bleu", "bleue", "bleus", "bleues"},
        {Rgb::Hex(0x43A047), "green", "vert", "verte", "verts", "vertes"},
        {Rgb::Hex(0xFBC02D), "yellow", "jaune", "jaune", "jaunes", "jaunes"},
        {Rgb::Hex(0x8E24AA), "purple", "violet", "violette", "violets", "violettes"},
        {Rgb::Hex(0xFB8C00), "orange", "orange", "orange", "orange", "orange"},
    };
    return colours;
}

}  // namespace contentkit
