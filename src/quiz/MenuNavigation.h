#pragma once
// The level menus (pause and results): a button choice closes the panel and the chosen action
// runs once the panel has finished closing. Lives on the panel's object beside its SlidingPan;
// the panel starts hidden. Dies with its screen.

#include "engine/scene/Component.h"

namespace ui {
class SlidingPan;
}

namespace quiz {

enum class ActionToPerform { RESUME = 0, RESTART = 1, HOW_TO_PLAY = 2, NEXT_LEVEL = 3, EXIT = 4 };

class MenuNavigation : public engine::Component {
public:
    ActionToPerform actionToPerform = ActionToPerform::RESUME;
    ui::SlidingPan* slidingPan = nullptr;

    void OnResumeBtnClick();
    void OnRestartBtnClick();
    void OnNextBtnClick();
    void OnExitBtnClick();
    // Closed without a button (the back key): play goes on, whatever was chosen before.
    void CloseAndResume();
    virtual void OnLerpEnd(bool center);

protected:
    void Awake() override;

private:
    void CloseWith(ActionToPerform action);
};

// The pause panel: stops the level while open.
class PausePan : public MenuNavigation {
public:
    // Opens only while the level is being played.
    void OnPauseButtonClick();
};

}  // namespace quiz
