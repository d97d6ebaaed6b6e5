#pragma once
// Number keys 1 to 6 answer with the answer buttons in grid order, exactly as a tap on that
// button would (ui/NumberKeys); the drawing pad or a panel over a button keeps its key from
// answering. While the keyboard is in use each answer shows its key. One per level screen,
// beside the level controller.

#include "engine/scene/Component.h"

namespace quiz {

class AnswerKeys : public engine::Component {
protected:
    void Update() override;
};

}  // namespace quiz
