#pragma once
// Builders of rewarded sharing on the main menu: the slim share button under the modes, and the
// share panel with its reward dialog ("Canvas/ShareButton", "Canvas/SharePanel/...").

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace economy {
class FacebookShare;
}
namespace ui {
class DarkBackgroundFader;
}

namespace screens {

// The share panel (hidden until opened) and the reward dialog over it.
economy::FacebookShare& MakeSharePanel(engine::GameObject& canvas,
                                       ui::DarkBackgroundFader& backdrop);
// The menu's share button, at the foot of the screen: what it does and what it pays.
engine::Button& MakeShareButton(engine::GameObject& canvas);

}  // namespace screens
