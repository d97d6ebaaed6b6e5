#pragma once
// An on/off switch drawn as a pill with a disk inside: a tap flips the state, slides the disk to
// the other end, blends the pill's colour and tells the subscribers. The disk is the first child
// of the button's object; OnClick is bound to the button by the layout. Dies with its object.

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Color.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace ui {

class ToggleButton : public engine::Component {
public:
    using ToggleClicked = engine::Event<bool /*toggleState*/>;
    static constexpr float ANIMATION_DURATION = 0.3f;

    engine::Color backgroundColorOn{};   // from the layout
    engine::Color backgroundColorOff{};  // from the layout

    engine::Image* backgroundImage = nullptr;
    engine::RectTransform* toggleDiskRect = nullptr;
    engine::RectTransform* toggleButtonRect = nullptr;
    engine::Color toBackgroundColor{};
    engine::Vec2 positivePosition{};  // the disk when on; its mirror when off
    engine::Vec2 toPosition{};
    bool isToggleOn = false;
    ToggleClicked OnToggle;

    // A tap: flips the state, animates and raises OnToggle.
    void OnClick();
    // Shows a stored setting without raising OnToggle.
    void RefreshToggleState(bool toggle);
    void UpdateToggleState();

protected:
    void Awake() override;

private:
    engine::Routine UpdateToggleDisplay();
};

}  // namespace ui
