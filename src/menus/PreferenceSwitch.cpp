#include "menus/PreferenceSwitch.h"

#include "ui/ToggleButton.h"

namespace menus {

void PreferenceSwitch::Awake() {
    // The switch dies with this row, so the subscription never outlives it.
    if (toggle)
        toggle->OnToggle.Subscribe([this](bool on) {
            if (write) write(on);
        });
}

void PreferenceSwitch::OnEnable() {
    if (toggle && read) toggle->RefreshToggleState(read());
}

}  // namespace menus
