#pragma once
// Screen 6: the riddle dial, or a notice when the riddles cannot be loaded.

namespace engine {
class Scene;
}

namespace screens {

void BuildRiddleSelectionScreen(engine::Scene& scene);

}  // namespace screens
