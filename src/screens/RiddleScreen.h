#pragma once
// Screen 7: one riddle, its answer slots over a board of letters, the coins, the reveal and
// show-answer buttons, and the pause, correction and end panels.

namespace engine {
class Scene;
}

namespace screens {

void BuildRiddleScreen(engine::Scene& scene);

}  // namespace screens
