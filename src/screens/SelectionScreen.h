#pragma once

namespace engine {
class Scene;
}

namespace screens {
// Screen 2: the choice of category, test and level.
void BuildSelectionScreen(engine::Scene& scene);
}  // namespace screens
