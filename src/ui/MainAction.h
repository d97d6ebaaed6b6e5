#pragma once
// Marks the button that is a screen's or a panel's main action (Got it, Next, Stay): Enter with
// no focus ring presses it, and the first Tab stop of its panel is it. Lives on the button's
// object; dies with it.

#include "engine/scene/Component.h"

namespace ui {

class MainAction : public engine::Component {};

}  // namespace ui
