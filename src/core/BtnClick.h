#pragma once
// Gives the button of its object a click sound from the sound table. Set up by the layout with
// the sound's index; dies with its object.

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace core {

class BtnClick : public engine::Component {
public:
    engine::Button* button = nullptr;  // the button of this object
    int soundIndex = 0;                // from the layout

    // The click sound, when effects are on and the button is interactable.
    void PlaySound();

protected:
    void Start() override;
};

}  // namespace core
