#pragma once
// Press feedback for a tappable object: pressing shrinks it (when asked), releasing grows it
// back, and a click raises clickEvent. Needs a graphic that catches pointers on its object.
// Set up by the layout; dies with its object.

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace ui {

class Click : public engine::Component,
              public engine::IPointerDownHandler,
              public engine::IPointerUpHandler,
              public engine::IPointerClickHandler {
public:
    static constexpr float PRESSED_SCALE = 0.8f;
    static constexpr float SCALE_DURATION = 0.2f;

    engine::Event<> clickEvent;   // bound in the layout
    bool clickAnimation = false;  // whether pressing shrinks the object

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;
};

}  // namespace ui
