#pragma once
// Builder of the daily wheel's panel for the main menu: the balance, a line saying what to do,
// the wheel with the prize of each sector written on it and a pointer at the top, and the turn
// and exit buttons in the same place ("Canvas/WheelPanel/...").

#include "engine/scene/GameObject.h"

namespace economy {
class FortuneWheelManager;
}
namespace ui {
class DarkBackgroundFader;
}

namespace screens {

// Built at scale 0; the wheel's daily check pops it in when the wheel is due.
economy::FortuneWheelManager& MakeWheelPanel(engine::GameObject& canvas,
                                             ui::DarkBackgroundFader& backdrop);

}  // namespace screens
