/*
 * Sends the three mode buttons through one check, OpenScreen, which either fades to the screen or
 * shows a card in its place. On arrival it also makes quitting the back key's action and has the
 * data controller update its values.
 */
#include "menus/MainMenuManager.h"

#include "core/AudioManager.h"
#include "core/DataController.h"
#include "core/ScreenIndex.h"
#include "engine/scene/Scene.h"
#include "menus/CreditsPan.h"
#include "ui/Fade.h"
#include "ui/Hierarchy.h"

namespace menus {
void MainMenuManager::Start() {
    if (ui::Hierarchy* backStack = ui::Hierarchy::Instance())
        backStack->Push([this] { QuitTheGame(); });
    if (core::DataController* data = core::DataController::Instance()) data->UpdateDataValues();
}

void MainMenuManager::OnPlayButtonClick() {
    OpenScreen(core::SELECTION);
}
void MainMenuManager::OnTakeIQTestBtnClick() {
    OpenScreen(core::IQ_TEST_SELECTION);
}
void MainMenuManager::OnRiddleBtnClick() {
    OpenScreen(core::RIDDLE_SELECTION);
}

// Only raises a flag on the scene; the call returns and the menu is still there until the flag is
// acted on.
void MainMenuManager::QuitTheGame() {
    scene().quitRequested = true;
}

void MainMenuManager::OpenScreen(int index) {
    // Checked before the fade starts, so a missing screen brings up the card without the opening
    // sound.
    if (!scene().HasScreen(index)) {
        // A mode whose screen is not in the game yet.
        if (comingSoonPan) comingSoonPan->OpenPan();
        return;
    }
    ui::Fade::FadeThenLoad(fade, scene(), index);
    core::AudioManager::PlaySound(core::AudioManager::OPEN_SOUND);
}

}  // namespace menus
