#include "core/LoadingManager.h"
#include "core/ScreenIndex.h"

#include "core/LocalizationManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "ui/Fade.h"

namespace core {

void LoadingManager::Start() {
    StartRoutine(WaitForTexts());
}

engine::Routine LoadingManager::WaitForTexts() {
    engine::Until settled{[] {
        const LocalizationManager* localization = LocalizationManager::Instance();
        return localization != nullptr &&
               (localization->isReady || !localization->loadError.empty());
    }};
    co_await settled;
    const LocalizationManager* localization = LocalizationManager::Instance();
    if (!localization->isReady) {
        // No language is loaded, so the message is in English.
        if (loadingLabel) loadingLabel->SetActive(false);
        if (errorText) {
            errorText->text = "The game's texts cannot be loaded.\n" + localization->loadError +
                              "\nPlease reinstall the game.";
            errorText->gameObject().SetActive(true);
        }
        co_return;
    }
    if (fade) {
        fade->FadeOut([this] { scene().LoadScreen(MAIN_MENU); });
    } else {
        scene().LoadScreen(MAIN_MENU);
    }
}

}  // namespace core
