/*
 * Converts colours to and from hex text, blends them and compares how readable they are together.
 * Computed channel values go through ToChannel, which rounds and clamps them to a byte. ReadableOn
 * rests on ContrastRatio, which compares luminances and ignores alpha.
 */
#include "engine/ui/Color.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
std::uint8_t ToChannel(float value) {
    // Clamping comes before the cast, which would otherwise wrap: 300 gives 255, not 44. An alpha
    // fraction of 0.5 arrives as 127.5 and becomes 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 255.0f)));
}
}  // namespace

void Color::SetAlphaFraction(float alpha) {
    a = ToChannel(alpha * 255.0f);
}

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    // Alpha starts opaque, so six digits leave it at 255.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int hi = HexDigit(text[i]);
        const int lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // "#FF8000" gives 255, 128, 0. The even length checked above keeps the second digit of
        // each pair in range.
        channels[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::string Color::ToHex() const {
    // Nine characters and the terminating zero.
    char buffer[10];
    std::snprintf(buffer, sizeof buffer, "#%02X%02X%02X%02X", r, g, b, a);
    return buffer;
}

namespace {
double RelativeLuminance(Color c) {
    auto linear = [](std::uint8_t channel) {
        const double v = channel / 255.0;
        // Undoes the sRGB curve, since luminance weights apply to linear light.
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
}  // namespace

double Color::ContrastRatio(Color a, Color b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color Color::ReadableOn(Color background, Color light, Color dark) {
    return ContrastRatio(dark, background) > ContrastRatio(light, background) ? dark : light;
}

Color Color::Lerp(Color from, Color to, float t) {
    auto mix = [t](std::uint8_t x, std::uint8_t y) {
        // Working in float lets a channel fall as well as rise: 200 to 100 at 0.25 gives 175.
        return ToChannel(static_cast<float>(x) +
                         (static_cast<float>(y) - static_cast<float>(x)) * t);
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)};
}

}  // namespace engine
