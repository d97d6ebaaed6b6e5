#pragma once
// Checks that a label keeps the player's text size: drawn at its own size times the text scale,
// not shrunk, and fitting its rectangle, in the smallest portrait window and the default one.

#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"

namespace testing_support {

// Raster scales (pixels per canvas unit) of windows 360 and 450 pixels across.
inline constexpr float RASTER_SCALES[] = {0.5f, 0.625f};

inline void ExpectDrawnAtFullSize(const engine::Text& label, float textScale) {
    const engine::Vec2 box = label.rectTransform().Size();
    for (const float rasterScale : RASTER_SCALES) {
        const float drawn = label.DrawnFontSize(box, rasterScale);
        EXPECT_FLOAT_EQ(drawn, label.fontSize * textScale)
            << "\"" << label.text << "\" at " << rasterScale;
        EXPECT_TRUE(engine::TextFits(label, label.text, drawn, box, rasterScale))
            << "\"" << label.text << "\" at " << rasterScale;
    }
}

}  // namespace testing_support
