#include "menus/ReducedMotionSwitch.h"

#include "ui/Motion.h"
#include "ui/ToggleButton.h"

namespace menus {

void ReducedMotionSwitch::Awake() {
    // The switch dies with this row, so the subscription never outlives it.
    if (toggle) toggle->OnToggle.Subscribe([](bool reduced) { ui::SetReducedMotion(reduced); });
}

void ReducedMotionSwitch::OnEnable() {
    if (toggle) toggle->RefreshToggleState(ui::ReducedMotion());
}

}  // namespace menus
