#pragma once
// A text label: UTF-8 text in the game's font at a size, colour and alignment, optionally
// wrapped to its rectangle's width.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 32.0f;
    TextAlignment alignment = TextAlignment::Center;
    bool wrap = true;
    bool bold = false;
    bool richText = true;
};

}  // namespace engine
