#pragma once
// Number keys 1 to 6 answer with the answer buttons in grid order, exactly as a tap on that
// button would: a key whose button a tap could not reach (the drawing pad or a panel covers it,
// a fifty-fifty took it away) does nothing. While the keyboard is in use each answer shows its
// key. One per level screen, beside the level controller.

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
}

namespace quiz {

class AnswerKeys : public engine::Component {
public:
    static constexpr int KEY_COUNT = 6;

protected:
    void Update() override;

private:
    static void ShowKeyHints(const engine::GameObject& parent);
};

}  // namespace quiz
