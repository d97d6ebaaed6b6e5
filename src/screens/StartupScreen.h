#pragma once

namespace engine {
class Scene;
}

namespace screens {
// Screen 0: the loading screen shown while the game starts.
void BuildStartupScreen(engine::Scene& scene);
}  // namespace screens
