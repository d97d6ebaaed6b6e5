#pragma once
// An options switch bound to one stored choice: a flip stores it at once through `write`, and the
// stored one (`read`) shows each time the panel opens. Lives on the switch's row; dies with its
// screen.

#include <functional>

#include "engine/scene/Component.h"

namespace ui {
class ToggleButton;
}

namespace menus {

class PreferenceSwitch : public engine::Component {
public:
    ui::ToggleButton* toggle = nullptr;  // from the layout
    std::function<bool()> read;
    std::function<void(bool)> write;

protected:
    void Awake() override;
    void OnEnable() override;
};

}  // namespace menus
