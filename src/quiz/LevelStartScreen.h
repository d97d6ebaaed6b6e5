#pragma once
// The screen shown before play starts: a disk that empties during the last second of the
// count-down, then play begins (startScreenEvent). Shown again at every start, restart and next
// level; lives on its full-screen object on the level screen and dies with it.

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace engine {
class Image;
}

namespace quiz {

class LevelStartScreen : public engine::Component {
public:
    engine::Event<> startScreenEvent;  // set up by the screen
    engine::Image* diskFill = nullptr;
    float timeToStart = 1.0f;
    float timeRemaining = 0.0f;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace quiz
