#pragma once
// The game's eight screens, registered by index with the scene.

#include "core/ScreenIndex.h"

namespace engine {
class Scene;
}

namespace screens {

using enum core::ScreenIndex;

void RegisterScreens(engine::Scene& scene);

}  // namespace screens
