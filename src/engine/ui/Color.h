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
};

}  // namespace engine
