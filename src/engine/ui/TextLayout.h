#pragma once
// Sets a label's text in lines: rich-text colour runs, explicit line breaks and, when a width is
// given, greedy word wrapping (a word longer than the width is cut after its last '/' that fits,
// so an address breaks between its parts, else between characters). Sizes are pixels of the font
// at the face's size. Needs no window; the layout is rebuilt only when the label changes.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/font/FontFace.h"
#include "engine/ui/Color.h"

namespace engine {

struct TextSpan {
    std::string text;
    std::optional<Color> color;  // nothing: the label's colour
    std::size_t line = 0;
    float x = 0.0f;  // from the start of its line
    float width = 0.0f;
};

struct TextLayout {
    std::vector<TextSpan> spans;
    std::vector<float> lineWidths;
    float lineHeight = 0.0f;

    float Width() const;  // of the widest line
    float Height() const { return lineHeight * static_cast<float>(lineWidths.size()); }
};

// wrapWidth <= 0: lines break only at '\n'.
void LayOutText(std::string_view text, bool richText, FontFace face, float wrapWidth,
                TextLayout& out);

// The advance width of one line of plain UTF-8 text; 0 when the font is missing.
float MeasureTextWidth(std::string_view utf8, FontFace face);

}  // namespace engine
