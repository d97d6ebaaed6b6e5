#pragma once
// The level screen's read-outs of play: "Level 3 · 2/5" (the level and the question on screen)
// and the whole seconds left in the timer disk, in the warning colour for the last ten. Labels
// are written only when what they show changes. One per level screen; dies with it.

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace engine {
class Text;
}

namespace quiz {

class LevelHud : public engine::Component {
public:
    static constexpr int WARNING_SECONDS = 10;

    // From the layout.
    engine::Text* counterText = nullptr;  // hidden in an arithmetic test, which has no levels
    engine::Text* secondsText = nullptr;
    engine::Color secondsColor{};
    engine::Color warningColor{};

protected:
    void Update() override;

private:
    void ShowCounter(int level, int question, int count);

    int shownLevel = -1;
    int shownQuestion = -1;
};

}  // namespace quiz
