#include "engine/ui/TextFit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/ui/ReadingAids.h"
#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace engine {
namespace {
// The text as drawn, colour tags left out: the runs the layout sets, a malformed tag kept.
std::string Plain(std::string_view text, bool richText) {
    if (!richText) return std::string(text);
    std::string plain;
    plain.reserve(text.size());
    for (const RichTextRun& run : ParseRichText(text)) plain += run.text;
    return plain;
}

// Whether some word is wider than a line and cannot break after a '/' either: the layout would
// cut it between characters. An address whose every part up to a '/' fits breaks cleanly.
bool CutsAWord(const std::string& plain, FontFace face, float lineWidth) {
    const std::string_view text(plain);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of(" \n/", start);
        const std::size_t stop =
            end == std::string_view::npos ? text.size() : end + (text[end] == '/' ? 1 : 0);
        if (stop > start && MeasureTextWidth(text.substr(start, stop - start), face) > lineWidth)
            return true;
        start = stop == end ? stop + 1 : stop;
    }
    return false;
}

// TextFits with the plain text worked out once by the caller.
bool FitsAt(const Text& style, std::string_view shown, const std::string& plain, float fontSize,
            Vec2 size, float rasterScale) {
    const FontFace face{style.bold,
                        std::max(1, static_cast<int>(std::lround(fontSize * rasterScale)))};
    const float width = size.x * rasterScale * TEXT_FIT_SLACK;
    const float height = size.y * rasterScale;
    TextLayout layout;
    LayOutText(shown, style.richText, face, style.wrap ? width : 0.0f, layout);
    if (layout.Width() > width || layout.Height() > height + 1.0f) return false;
    return !style.wrap || !CutsAWord(plain, face, width);
}
}  // namespace

bool TextFits(const Text& style, std::string_view shown, float fontSize, Vec2 size,
              float rasterScale) {
    return FitsAt(style, shown, Plain(shown, style.richText), fontSize, size, rasterScale);
}

float BestFitFontSize(const Text& style, std::string_view shown, Vec2 size, float rasterScale) {
    const float largest = style.fontSize * std::max(1.0f, CurrentReadingAids().textScale);
    const bool bestFit = style.minFontSize > 0.0f && style.minFontSize < style.fontSize;
    // A larger text setting never draws a label below its own size: that size is what fits.
    const float smallest = bestFit ? style.minFontSize : style.fontSize;
    if (largest <= smallest) return style.fontSize;
    const std::string plain = Plain(shown, style.richText);
    for (float candidate = largest; candidate > smallest; candidate -= 1.0f)
        if (FitsAt(style, shown, plain, candidate, size, rasterScale)) return candidate;
    return smallest;
}

}  // namespace engine
