#pragma once
// The main menu's controller: its three mode buttons lead to the quiz selection, the IQ tests
// and the riddles behind the screen fade, and the back key quits. Modes whose screens are not in
// the game yet open a "coming soon" card instead. One per visit of the main menu.

#include "engine/scene/Component.h"

namespace ui {
class Fade;
}

namespace menus {

class CreditsPan;

class MainMenuManager : public engine::Component {
public:
    ui::Fade* fade = nullptr;             // from the layout
    CreditsPan* comingSoonPan = nullptr;  // from the layout: shown for a mode still missing

    void OnPlayButtonClick();
    void OnTakeIQTestBtnClick();
    void OnRiddleBtnClick();
    void QuitTheGame();

protected:
    void Start() override;

private:
    void OpenScreen(int index);
};

}  // namespace menus
