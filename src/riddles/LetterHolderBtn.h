#pragma once
// One button of the riddle screen's letter board, showing one letter. A letter placed in an
// answer slot leaves its button on the board, shrunk to nothing and not tappable, until the slot
// sends it back. Lives on the button's object; dies with the riddle screen.

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace riddles {

class LetterHolderBtn : public engine::Component {
public:
    engine::Text* letter = nullptr;    // from the layout
    engine::Button* button = nullptr;  // from the layout

    engine::Text* Letter() const { return letter; }
    // The letter shown, or '\0' on a blank button.
    char Character() const;
    // A tap or a typed letter may take it: not in a slot, and its growth has started.
    bool IsOnBoard() const;
    // A button in a slot ignores taps while it shrinks, so it never lands in two slots.
    void SetInSlot(bool inSlot);
    bool IsInSlot() const;
};

}  // namespace riddles
