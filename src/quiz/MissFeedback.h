#pragma once
// What a miss shows besides the wrong icon: the right answer's button outlined and checked until
// the next question, and after a time-out a short "Time's up!" mark that pops in and away while
// the icon plays. Changes nothing of the level's flow or timing. One per level screen
// (singleton; a second one destroys its own object); dies with its screen.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class GameObject;
}

namespace quiz {

class MissFeedback : public engine::Component, public engine::SceneSingleton<MissFeedback> {
public:
    static constexpr float POP_DURATION = 0.15f;
    static constexpr float SHOWN_FOR = 0.4f;  // so the mark is gone before the icon ends (0.75 s)

    engine::GameObject* timeUpMark = nullptr;  // from the layout, at scale 0 between time-outs

    // A wrong answer (timedOut false) or a time-out among the answer buttons on screen.
    void ShowMiss(const std::vector<engine::GameObject*>& answerButtons, bool timedOut);

protected:
    void Awake() override;

private:
    engine::Routine PopTimeUp();
};

}  // namespace quiz
