#pragma once
// Plays the riddle screen from a keyboard: a typed letter takes the first board button showing
// it, Backspace sends the last placed letter back (Escape stays the back key). Keys are ignored
// while a panel is open over the riddle, where Backspace goes back as Escape does (closing a miss,
// for one). Lives beside the riddle controller; dies with the screen.

#include "engine/scene/Component.h"

namespace riddles {

class RiddlesLevelController;

class RiddleKeyboard : public engine::Component {
public:
    RiddlesLevelController* controller = nullptr;  // from the layout

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
};

}  // namespace riddles
