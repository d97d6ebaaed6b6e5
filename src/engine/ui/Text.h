#pragma once
// A text label: UTF-8 text in the game's font at a size (canvas units), colour and alignment,
// optionally wrapped to its rectangle's width. With richText, <color=#RRGGBB>…</color> tags
// colour parts of it. Data only: the renderer draws it.

#include <string>
#include <string_view>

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

    std::string text;
    float fontSize = 32.0f;
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = true;
    bool bold = false;
    bool richText = true;

    // The width the text needs on one line (the widest line when it holds line breaks), in
    // canvas units, tags left out. Measured with the font itself: needs no window.
    float PreferredWidth() const;
    // The height the text needs when wrapped to `wrapWidth` canvas units, measured the same way.
    float PreferredHeight(float wrapWidth) const;
    // Shows a whole number; leaves the text alone when it already shows it, so a label that
    // counts every frame neither allocates nor invalidates its cached texture needlessly.
    void SetNumber(int value);
    // Shows `value`, writing only when the label shows something else (the renderer keeps a
    // label's texture until its text changes).
    void Set(std::string_view value);
};

// Set() on a label that may be missing.
void ShowText(Text* label, std::string_view value);

}  // namespace engine
