#include "core/LoadingManager.h"

#include "core/DataController.h"
#include "core/LocalizationManager.h"
#include "core/ScreenIndex.h"
#include "engine/platform/DamagedData.h"
#include "engine/platform/SaveFolderLock.h"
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
        const DataController* data = DataController::Instance();
        return (data != nullptr && !data->loadError.empty()) ||
               (localization != nullptr &&
                (localization->isReady || !localization->loadError.empty()));
    }};
    co_await settled;
    if (engine::SaveFolderLock::HeldElsewhere()) {
        const LocalizationManager* localization = LocalizationManager::Instance();
        ShowError(localization->isReady ? localization->LabelText(SAVE_FOLDER_BUSY_KEY)
                                        : SAVE_FOLDER_BUSY);
        co_return;
    }
    const DataController* data = DataController::Instance();
    if (data != nullptr && !data->loadError.empty()) {
        // No language is loaded yet, so the message is in English.
        ShowError("The game's data is incomplete.\n" + data->loadError +
                  "\nPlease reinstall the game.");
        co_return;
    }
    const LocalizationManager* localization = LocalizationManager::Instance();
    if (!localization->isReady) {
        // No language is loaded, so the message is in English.
        ShowError("The game's texts cannot be loaded.\n" + localization->loadError +
                  "\nPlease reinstall the game.");
        co_return;
    }
    if (const std::vector<std::string> damaged = engine::DamagedData::Reports(); !damaged.empty()) {
        // The player's message, then the file names for whoever helps them; the log says why.
        std::string message = localization->LabelText(DAMAGED_FILES_KEY);
        for (const std::string& line : damaged) message += "\n" + line;
        ShowError(message);
        co_return;
    }
    if (fade) {
        fade->FadeOut([this] { scene().LoadScreen(MAIN_MENU); });
    } else {
        scene().LoadScreen(MAIN_MENU);
    }
}

void LoadingManager::ShowError(const std::string& message) {
    if (loadingLabel) loadingLabel->SetActive(false);
    if (errorText) {
        errorText->text = message;
        errorText->gameObject().SetActive(true);
    }
}

}  // namespace core
