#include "quiz/MenuNavigation.h"

#include "menus/Options.h"

#include "engine/scene/GameObject.h"
#include "quiz/LevelController.h"
#include "ui/SlidingPan.h"

namespace quiz {

void MenuNavigation::Awake() {
    slidingPan = gameObject().GetComponent<ui::SlidingPan>();
    // The panel and this component share their object, so the subscription ends with both.
    if (slidingPan) slidingPan->OnLerpEnd.Subscribe([this](bool center) { OnLerpEnd(center); });
    gameObject().SetActive(false);
}

void MenuNavigation::CloseWith(ActionToPerform action) {
    actionToPerform = action;
    if (slidingPan) slidingPan->ClosePan();
}

void MenuNavigation::OnResumeBtnClick() {
    CloseWith(ActionToPerform::RESUME);
}
void MenuNavigation::OnRestartBtnClick() {
    CloseWith(ActionToPerform::RESTART);
}
void MenuNavigation::OnNextBtnClick() {
    CloseWith(ActionToPerform::NEXT_LEVEL);
}
void MenuNavigation::CloseAndResume() {
    CloseWith(ActionToPerform::RESUME);
}

void MenuNavigation::OnExitBtnClick() {
    if (LevelController* level = LevelController::Instance()) level->GoToSelectionMenu();
}

void MenuNavigation::OnLerpEnd(bool center) {
    if (center) return;
    LevelController* level = LevelController::Instance();
    if (!level) return;
    switch (actionToPerform) {
        case ActionToPerform::NEXT_LEVEL:
            level->LoadNextLevel();
            break;
        case ActionToPerform::RESTART:
            level->ShowStarScreen();
            break;
        case ActionToPerform::RESUME:
            level->isLevelActive = true;
            break;
        case ActionToPerform::HOW_TO_PLAY:
        case ActionToPerform::EXIT:
            break;
    }
}

void PausePan::OnPauseButtonClick() {
    LevelController* level = LevelController::Instance();
    // Between questions the next one would make the level active again under the open panel,
    // and its timer would run while the game looks paused: pausing waits for play.
    if (!level || !level->isLevelActive) return;
    level->isLevelActive = false;
    if (slidingPan) slidingPan->OpenPan([this] { CloseAndResume(); }, true);
    // The switches may have changed elsewhere (the main menu's options) since the panel was built.
    if (menus::Options* options = menus::Options::Instance()) options->RefreshToggleBtns();
}

}  // namespace quiz
