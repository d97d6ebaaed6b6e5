/*
 * Ties each screen index to the function that builds that screen, so the scene can be asked for a
 * screen by index.
 */
#include "screens/Screens.h"

#include "engine/scene/Scene.h"
#include "screens/IQTestScreen.h"
#include "screens/IQTestSelectionScreen.h"
#include "screens/LevelScreen.h"
#include "screens/MainMenuScreen.h"
#include "screens/RiddleScreen.h"
#include "screens/RiddleSelectionScreen.h"
#include "screens/SelectionScreen.h"
#include "screens/StartupScreen.h"

namespace screens {

// An index added to core::ScreenIndex needs its own line here; the enum alone gives the scene
// nothing to build.
void RegisterScreens(engine::Scene& scene) {
    scene.RegisterScreen(STARTUP, BuildStartupScreen);
    scene.RegisterScreen(MAIN_MENU, BuildMainMenuScreen);
    scene.RegisterScreen(SELECTION, BuildSelectionScreen);
    scene.RegisterScreen(LEVEL, BuildLevelScreen);
    scene.RegisterScreen(IQ_TEST_SELECTION, BuildIQTestSelectionScreen);
    scene.RegisterScreen(IQ_TEST, BuildIQTestScreen);
    scene.RegisterScreen(RIDDLE_SELECTION, BuildRiddleSelectionScreen);
    scene.RegisterScreen(RIDDLE, BuildRiddleScreen);
}

}  // namespace screens
