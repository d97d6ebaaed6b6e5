#include "core/LoadingManager.h"
#include "core/ScreenIndex.h"

#include "core/DataController.h"
#include "core/LocalizationManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "ui/Fade.h"

namespace core {

void LoadingManager::Start() {
    StartRoutine(WaitForTexts());
}

void LoadingManager::ShowError(const std::string& problem) {
    // No language is loaded, so the message is in English.
    if (loadingLabel) loadingLabel->SetActive(false);
    if (!errorText) return;
    errorText->text = problem + "\nPlease reinstall the game.";
    errorText->gameObject().SetActive(true);
}

engine::Routine LoadingManager::WaitForTexts() {
    engine::Until settled{[] {
        const LocalizationManager* localization = LocalizationManager::Instance();
        const DataController* data = DataController::Instance();
        return (data != nullptr && !data->loadError.empty()) ||
               (localization != nullptr &&
                (localization->isReady || !localization->loadError.empty()));
    }};
    co_await settled;
    const DataController* data = DataController::Instance();
    if (data != nullptr && !data->loadError.empty()) {
        ShowError("The game's data is incomplete.\n" + data->loadError);
        co_return;
    }
    const LocalizationManager* localization = LocalizationManager::Instance();
    if (!localization->isReady) {
        ShowError("The game's texts cannot be loaded.\n" + localization->loadError);
        co_return;
    }
    if (fade) {
        fade->FadeOut([this] { scene().LoadScreen(MAIN_MENU); });
    } else {
        scene().LoadScreen(MAIN_MENU);
    }
}

}  // namespace core
