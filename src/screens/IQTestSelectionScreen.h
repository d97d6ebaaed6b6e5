#pragma once

namespace engine {
class Scene;
}

namespace screens {

// Screen 4: the IQ tests with their best IQ and bought solutions; a tap opens one on screen 5.
void BuildIQTestSelectionScreen(engine::Scene& scene);

}  // namespace screens
