/*
 * Measures a label and remembers its fitted size. The preferred sizes lay the text out at a whole
 * pixel size and scale the result back. DrawnFontSize repeats its fit only when an input differs
 * from last time.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/ui/ReadingAids.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/TextLayout.h"

namespace engine {

float Text::PreferredWidth() const {
    // Measured at the whole pixel size nearest the font size, then scaled to the exact size.
    const int pixels = std::max(1, static_cast<int>(std::lround(fontSize)));
    TextLayout layout;
    LayOutText(text, richText, {bold, pixels}, 0.0f, layout);
    return layout.Width() * fontSize / static_cast<float>(pixels);
}

float Text::PreferredHeight(float wrapWidth) const {
    const int pixels = std::max(1, static_cast<int>(std::lround(fontSize)));
    // At font size 20.4 the font is set at 20 pixels, so the wrap width is multiplied by 20 / 20.4
    // and the height divided by it.
    const float toPixels = static_cast<float>(pixels) / fontSize;
    TextLayout layout;
    LayOutText(text, richText, {bold, pixels}, wrapWidth * toPixels, layout);
    return layout.Height() / toPixels;
}

float Text::DrawnFontSize(Vec2 size, float rasterScale) const {
    const float textScale = CurrentReadingAids().textScale;
    // Without best fit or enlargement there is nothing to measure.
    if (minFontSize <= 0.0f && textScale <= 1.0f) return fontSize;
    const FittedSize::Key key{fontSize,  minFontSize, size, rasterScale,
                              textScale, bold,        wrap, richText};
    const std::string& measured = fitSample.empty() ? text : fitSample;
    if (fitted.text != measured || fitted.key != key)
        fitted = {measured, key, BestFitFontSize(*this, measured, size, rasterScale)};
    return fitted.fitted;
}

void Text::SetNumber(int value) {
    // The longest 32-bit value, -2147483648, takes 11 characters plus the terminator.
    char digits[16];
    const int length = std::snprintf(digits, sizeof digits, "%d", value);
    Set(std::string_view(digits, static_cast<std::size_t>(length)));
}

void Text::Set(std::string_view value) {
    if (text != value) text.assign(value);
}

}  // namespace engine
