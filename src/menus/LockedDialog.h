#pragma once
// The dialog of a locked level: how many more stars the test needs before that level opens.
// One per selection screen, on the dialog's object; starts hidden and dies with its screen.

#include "engine/scene/Component.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class Text;
}

namespace ui {
class SlidingPan;
}

namespace menus {

class LockedDialog : public engine::Component, public engine::SceneSingleton<LockedDialog> {
public:
    ui::SlidingPan* slidingPan = nullptr;    // its own, taken when it first becomes active
    engine::Text* starsCountText = nullptr;  // from the layout

    void OpenLockedDialog(int stars);
    void OnOkBtnClick();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace menus
