#pragma once

namespace engine {
class Scene;
}

namespace screens {

// Screen 5: the IQ test chosen on screen 4, its results and, once bought, its solution.
void BuildIQTestScreen(engine::Scene& scene);

}  // namespace screens
