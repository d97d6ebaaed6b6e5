#pragma once
// The options' reduced-motion switch: stores the choice at once and shows the stored one each
// time the panel opens. Lives on the switch's row; dies with its screen.

#include "engine/scene/Component.h"

namespace ui {
class ToggleButton;
}

namespace menus {

class ReducedMotionSwitch : public engine::Component {
public:
    ui::ToggleButton* toggle = nullptr;  // from the layout

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace menus
