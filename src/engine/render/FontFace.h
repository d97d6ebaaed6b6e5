#pragma once
// Which font and pixel size a text is set in.

namespace engine {

struct FontFace {
    bool bold = false;
    int pixelSize = 32;

    auto operator<=>(const FontFace&) const = default;
};

}  // namespace engine
