#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/render/TextFit.h"
#include "engine/render/TextLayout.h"

namespace engine {

float Text::PreferredWidth() const {
    // Measured at the whole pixel size nearest the font size, then scaled to the exact size.
    const int pixels = std::max(1, static_cast<int>(std::lround(fontSize)));
    TextLayout layout;
    LayOutText(text, richText, {bold, pixels}, 0.0f, layout);
    return layout.Width() * fontSize / static_cast<float>(pixels);
}

float Text::DrawnFontSize(Vec2 size, float rasterScale) const {
    if (minFontSize <= 0.0f) return fontSize;
    if (fitted.text != text || fitted.fontSize != fontSize || fitted.minFontSize != minFontSize ||
        fitted.size.x != size.x || fitted.size.y != size.y || fitted.rasterScale != rasterScale) {
        fitted = {text, fontSize,    minFontSize,
                  size, rasterScale, BestFitFontSize(*this, text, size, rasterScale)};
    }
    return fitted.fitted;
}

void Text::SetNumber(int value) {
    char digits[16];
    const int length = std::snprintf(digits, sizeof digits, "%d", value);
    const std::string_view shown(digits, static_cast<std::size_t>(length));
    if (text != shown) text.assign(shown);
}

}  // namespace engine
