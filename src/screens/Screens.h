#pragma once
// The game's eight screens, registered by index with the scene.

namespace engine {
class Scene;
}

namespace screens {

enum ScreenIndex {
    STARTUP = 0,
    MAIN_MENU = 1,
    SELECTION = 2,
    LEVEL = 3,
    IQ_TEST_SELECTION = 4,
    IQ_TEST = 5,
    RIDDLE_SELECTION = 6,
    RIDDLE = 7,
};

void RegisterScreens(engine::Scene& scene);

}  // namespace screens
