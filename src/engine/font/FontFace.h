#pragma once
// Which font and pixel size a text is set in.

namespace engine {

struct FontFace {
    bool bold = false;
    int pixelSize = 32;

    // NOLINTNEXTLINE(modernize-use-nullptr): a false alarm on the defaulted comparison
    auto operator<=>(const FontFace&) const = default;
};

}  // namespace engine
