#pragma once
// A panel that only opens and closes: the credits, and the "coming soon" card of the modes that
// are not in the game yet. Starts hidden; the back key or its close button closes it. Lives on
// the panel's object; dies with its screen.

#include "engine/scene/Component.h"

namespace ui {
class SlidingPan;
}

namespace menus {

class CreditsPan : public engine::Component {
public:
    ui::SlidingPan* slidingPan = nullptr;  // its own, taken when it first becomes active

    void OpenPan();
    void ClosePan();

protected:
    void Start() override;
};

}  // namespace menus
