#include "menus/MainMenuManager.h"

#include "core/AudioManager.h"
#include "core/DataController.h"
#include "engine/scene/Scene.h"
#include "menus/CreditsPan.h"
#include "ui/Fade.h"
#include "ui/Hierarchy.h"

namespace menus {
namespace {
constexpr int SELECTION_SCREEN = 2;
constexpr int IQ_TEST_SELECTION_SCREEN = 4;
constexpr int RIDDLE_SELECTION_SCREEN = 6;
}  // namespace

void MainMenuManager::Start() {
    if (ui::Hierarchy* backStack = ui::Hierarchy::Instance())
        backStack->hierarchy.push([this] { QuitTheGame(); });
    if (core::DataController* data = core::DataController::Instance()) data->UpdateDataValues();
}

void MainMenuManager::OnPlayButtonClick() {
    OpenScreen(SELECTION_SCREEN);
}
void MainMenuManager::OnTakeIQTestBtnClick() {
    OpenScreen(IQ_TEST_SELECTION_SCREEN);
}
void MainMenuManager::OnRiddleBtnClick() {
    OpenScreen(RIDDLE_SELECTION_SCREEN);
}

void MainMenuManager::QuitTheGame() {
    scene().quitRequested = true;
}

void MainMenuManager::OpenScreen(int index) {
    if (!scene().HasScreen(index)) {
        // A mode whose screen is not in the game yet.
        if (comingSoonPan) comingSoonPan->OpenPan();
        return;
    }
    if (fade) fade->FadeIn([this, index] { scene().LoadScreen(index); });
    if (core::AudioManager* audio = core::AudioManager::Instance())
        audio->Play(core::AudioManager::OPEN_SOUND);
}

}  // namespace menus
