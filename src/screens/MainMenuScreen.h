#pragma once

namespace engine {
class Scene;
}

namespace screens {
// Screen 1: the main menu, with the three modes, the stars won, statistics, options and credits.
void BuildMainMenuScreen(engine::Scene& scene);
}  // namespace screens
