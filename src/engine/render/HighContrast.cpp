#include "engine/render/HighContrast.h"

#include <algorithm>

namespace engine {
namespace {
constexpr Color BLACK{0, 0, 0, 255};
constexpr Color WHITE{255, 255, 255, 255};
// Each step moves a colour this much of the way to its end, so hue survives where it can.
constexpr int STEPS = 20;

// The first colour from `from` towards `to` that reads at 7:1 on `against`.
Color TowardsUntilReadable(Color from, Color to, Color against) {
    for (int step = 0; step <= STEPS; ++step) {
        const Color candidate =
            Color::Lerp(from, to, static_cast<float>(step) / static_cast<float>(STEPS));
        if (Color::ContrastRatio(candidate, against) >= HIGH_CONTRAST_RATIO) return candidate;
    }
    return to;
}

// The end a label moves to: white when it is lighter than its backdrop, black when darker.
Color EndFor(Color label, Color backdrop) {
    return Color::ContrastRatio(label.WithAlpha(255), BLACK) >=
                   Color::ContrastRatio(backdrop.WithAlpha(255), BLACK)
               ? WHITE
               : BLACK;
}
}  // namespace

Color BackdropFor(Color backdrop, Color label) {
    const Color opaque = backdrop.WithAlpha(255);
    const Color end = EndFor(label, opaque);
    if (Color::ContrastRatio(end, opaque) >= HIGH_CONTRAST_RATIO) return backdrop;
    const Color away = end == WHITE ? BLACK : WHITE;
    return TowardsUntilReadable(opaque, away, end).WithAlpha(backdrop.a);
}

Color ReadableOn(Color text, Color backdrop) {
    const Color opaque = text.WithAlpha(255);
    if (Color::ContrastRatio(opaque, backdrop) >= HIGH_CONTRAST_RATIO) return text;
    return TowardsUntilReadable(opaque, EndFor(text, backdrop), backdrop).WithAlpha(text.a);
}

Color Over(Color top, Color below) {
    return Color::Lerp(below, top.WithAlpha(255), top.alphaFraction()).WithAlpha(255);
}

template <class Compute>
Color HighContrastMemo::Remembered(Color first, Color second, bool isBackdrop, Compute compute) {
    const auto pack = [](Color c) {
        return (std::uint32_t{c.r} << 24) | (std::uint32_t{c.g} << 16) | (std::uint32_t{c.b} << 8) |
               c.a;
    };
    const std::uint32_t hash =
        (pack(first) * 2654435761u) ^ (pack(second) * 40503u) ^ (isBackdrop ? 0x9E37u : 0u);
    Entry& entry = entries[hash % entries.size()];
    if (!entry.used || entry.first != first || entry.second != second ||
        entry.isBackdrop != isBackdrop)
        entry = {first, second, compute(), isBackdrop, true};
    return entry.answer;
}

Color HighContrastMemo::BackdropFor(Color backdrop, Color label) {
    return Remembered(backdrop, label, true, [&] { return engine::BackdropFor(backdrop, label); });
}

Color HighContrastMemo::ReadableOn(Color text, Color backdrop) {
    return Remembered(text, backdrop, false, [&] { return engine::ReadableOn(text, backdrop); });
}

}  // namespace engine
