#pragma once
// The pieces of the level screen that only an arithmetic test has: the test's play (with its
// question generator) on the level controller's object, the running score under the timer disk and
// the end-of-test panel.

#include "engine/scene/GameObject.h"

namespace ui {
class DarkBackgroundFader;
}

namespace quiz {
class LevelController;
}

namespace screens::level {

// The test's play and its score label.
void MakeArithmeticHud(engine::GameObject& canvas, quiz::LevelController& controller);
// The end-of-test panel, among the level's other panels.
void MakeArithmeticEndPanel(engine::GameObject& canvas, ui::DarkBackgroundFader& backdrop);

}  // namespace screens::level
