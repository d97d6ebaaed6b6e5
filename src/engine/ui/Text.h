#pragma once
// A text label: UTF-8 text in the game's font at a size (canvas units), colour and alignment,
// optionally wrapped to its rectangle's width. With richText, <color=#RRGGBB>…</color> tags
// colour parts of it. With best fit (a minimum font size), a text too long for its rectangle is
// drawn smaller, down to that minimum; with a larger reading text scale, it is drawn larger where
// its rectangle has room. The size is measured once per change of the text, the rectangle or the
// scale, never per frame. Data for the renderer, which draws it.

#include <string>
#include <string_view>

#include "engine/math/Vec2.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlignment {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight
};

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    // What the label shows. Read it freely; change it through Set or SetNumber, which write only
    // when it differs, so a label set again to what it shows keeps its cached layout and texture.
    std::string text;
    float fontSize = 32.0f;
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = true;
    bool bold = false;
    bool richText = true;
    // Best fit: above 0, the text shrinks to fit its rectangle, down to this size.
    float minFontSize = 0.0f;
    // When set, best fit measures this text instead of the one shown: labels of a row given the
    // row's widest text are all drawn at one size.
    std::string fitSample;

    // The width the text needs on one line (the widest line when it holds line breaks), in
    // canvas units, tags left out. Measured with the font itself: needs no window.
    float PreferredWidth() const;
    // The height the text needs when wrapped to `wrapWidth` canvas units, measured the same way.
    float PreferredHeight(float wrapWidth) const;
    // Shows `value`, writing only when the label shows something else (the renderer keeps a
    // label's texture until its text changes).
    void Set(std::string_view value);
    // Set() with a whole number's digits, formatted on the stack: a label that counts every
    // frame allocates nothing.
    void SetNumber(int value);
    // The size the text is drawn at in a rectangle of `size` units at `rasterScale` pixels per
    // unit: the font size, or with best fit the size that fits (kept until something changes).
    float DrawnFontSize(Vec2 size, float rasterScale) const;

private:
    // The fitted size and everything it was measured from.
    struct FittedSize {
        struct Key {
            float fontSize = 0.0f;
            float minFontSize = 0.0f;
            Vec2 size{};
            float rasterScale = 0.0f;
            float textScale = 0.0f;
            bool bold = false;
            bool wrap = false;
            bool richText = false;
            bool operator==(const Key&) const = default;
        };
        std::string text;
        Key key;
        float fitted = 0.0f;
    };
    mutable FittedSize fitted;
};

}  // namespace engine
