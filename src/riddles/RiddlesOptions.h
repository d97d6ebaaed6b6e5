#pragma once
// The riddle screen's pause panel: the sound and music switches and a resume button. Nothing
// runs against a clock on this screen, so pausing stops nothing. Lives on the panel's object
// beside its SlidingPan and starts hidden; dies with the screen.

#include "engine/scene/Component.h"

namespace ui {
class SlidingPan;
}

namespace riddles {

class RiddlesOptions : public engine::Component {
public:
    ui::SlidingPan* slidingPan = nullptr;  // its own, taken when it first becomes active

    void OnPauseBtnClick();
    void OnResumeBtnClick();

protected:
    void Awake() override;
};

}  // namespace riddles
