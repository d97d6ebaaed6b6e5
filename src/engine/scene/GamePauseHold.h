#pragma once
// Holds the game paused while its object is active: put on a panel that covers the whole game
// (a full-screen ad), it stops game time, routines, tweens and the updates of everything but
// the components that run while paused, until the panel closes. Dies with its object.

#include "engine/scene/Component.h"

namespace engine {

class GamePauseHold : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
