#pragma once
// Colour differences as people see them: sRGB to CIE Lab, the CIE76 distance, and the colours a
// player with protanopia, deuteranopia or tritanopia sees (Machado, Oliveira and Fernandes 2009,
// full severity, applied to linear RGB). Shared by the content generator and the validator so
// both judge a difference the same way.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace colourvision {

struct Lab {
    double l, a, b;
};

enum class Vision { Typical, Protanopia, Deuteranopia, Tritanopia };
inline constexpr std::array<Vision, 4> ALL_VISIONS{Vision::Typical, Vision::Protanopia,
                                                   Vision::Deuteranopia, Vision::Tritanopia};

// Two colours the player must tell apart stay at least this far apart in every vision.
inline constexpr double MIN_DISTINCT_DELTA_E = 30.0;
// A shade puzzle shows a smaller difference on purpose; every vision keeps this share of it and
// never less than the floor.
inline constexpr double SHADE_KEPT = 0.75;
inline constexpr double SHADE_FLOOR = 5.0;

// What every vision must see of a difference typical vision sees as `typical`.
constexpr double NeededInEveryVision(double typical) {
    return std::max(SHADE_FLOOR, std::min(MIN_DISTINCT_DELTA_E, SHADE_KEPT * typical));
}

inline double Linear(std::uint8_t v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

inline Lab LinearToLab(double r, double g, double b) {
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

// The colour (8-bit sRGB channels) as seen with `vision`, in Lab.
inline Lab Seen(std::uint8_t r8, std::uint8_t g8, std::uint8_t b8, Vision vision) {
    using Matrix = std::array<std::array<double, 3>, 3>;
    static constexpr Matrix PROTANOPIA{{{0.152286, 1.052583, -0.204868},
                                        {0.114503, 0.786281, 0.099216},
                                        {-0.003882, -0.048116, 1.051998}}};
    static constexpr Matrix DEUTERANOPIA{{{0.367322, 0.860646, -0.227968},
                                          {0.280085, 0.672501, 0.047413},
                                          {-0.011820, 0.042940, 0.968881}}};
    static constexpr Matrix TRITANOPIA{{{1.255528, -0.076749, -0.178779},
                                        {-0.078411, 0.930809, 0.147602},
                                        {0.004733, 0.691367, 0.303900}}};
    const std::array<double, 3> rgb{Linear(r8), Linear(g8), Linear(b8)};
    if (vision == Vision::Typical) return LinearToLab(rgb[0], rgb[1], rgb[2]);
    const Matrix& m = vision == Vision::Protanopia     ? PROTANOPIA
                      : vision == Vision::Deuteranopia ? DEUTERANOPIA
                                                       : TRITANOPIA;
    std::array<double, 3> seen{};
    for (std::size_t i = 0; i < 3; ++i)
        seen[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    return LinearToLab(seen[0], seen[1], seen[2]);
}

inline double DeltaE(const Lab& p, const Lab& q) {
    return std::sqrt((p.l - q.l) * (p.l - q.l) + (p.a - q.a) * (p.a - q.a) +
                     (p.b - q.b) * (p.b - q.b));
}

// The CIE76 distance of two colours ("0xRRGGBB") for the player who sees them closest.
inline double WorstDeltaE(std::uint32_t first, std::uint32_t second) {
    double worst = 1e9;
    for (Vision vision : ALL_VISIONS) {
        auto seen = [vision](std::uint32_t c) {
            return Seen(static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                        static_cast<std::uint8_t>(c), vision);
        };
        worst = std::min(worst, DeltaE(seen(first), seen(second)));
    }
    return worst;
}

}  // namespace colourvision
