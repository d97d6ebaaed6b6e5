#pragma once
// A colour of four 8-bit channels (red, green, blue, alpha).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Color&) const = default;
    constexpr Color WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
    float alphaFraction() const { return static_cast<float>(a) / 255.0f; }
    void SetAlphaFraction(float alpha);

    // "#RRGGBB" or "#RRGGBBAA" (also without '#'); nothing for anything else.
    static std::optional<Color> Parse(std::string_view text);
    // "#RRGGBBAA"
    std::string ToHex() const;
    // Channel-wise blend, t in 0..1.
    static Color Lerp(Color from, Color to, float t);
    // How far apart two opaque colours read, from 1 (the same) to 21 (black and white): the ratio
    // of their relative luminances, each plus 0.05. Body text wants 4.5 at least.
    static double ContrastRatio(Color a, Color b);
    // Of two text colours, the one that reads better on `background` (the light one on a tie).
    static Color ReadableOn(Color background, Color light, Color dark);
};

}  // namespace engine
