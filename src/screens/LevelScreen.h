#pragma once

namespace engine {
class Scene;
}

namespace screens {

// Screen 3: a quiz level of the current selection, from its start screen to its results.
void BuildLevelScreen(engine::Scene& scene);

}  // namespace screens
