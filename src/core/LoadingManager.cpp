/*
 * Holds the start-up screen until the texts are ready or a load has failed, then either shows an
 * error and stays there, or goes on to the main menu. A locked save folder is looked at first,
 * then damaged data or missing texts; a fallback to another language only delays the menu with a
 * notice.
 */
#include "core/LoadingManager.h"

#include "core/DataController.h"
#include "core/LocalizationManager.h"
#include "core/ScreenIndex.h"
#include "core/StartupMessage.h"
#include "engine/platform/DamagedData.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/SaveFolderLock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "ui/Fade.h"

namespace core {
namespace {
// Kept outside the object so that the static StartFailed needs no instance; each Start clears it.
bool startFailed = false;

// The loaded texts, or none; and the language of the built-in ones: the save's once it is read,
// else the device's.
const LocalizationManager* LoadedTexts() {
    const LocalizationManager* localization = LocalizationManager::Instance();
    return localization != nullptr && localization->isReady ? localization : nullptr;
}

bool PlayerLanguageIsEnglish() {
    const DataController* data = DataController::Instance();
    // The save's language counts only once the data is ready. Otherwise any device result but "fr"
    // means English.
    if (data != nullptr && data->isReady) return data->gameData.langEn;
    return engine::Locale::SystemLanguage({"en", "fr"}) != "fr";
}
}  // namespace

bool LoadingManager::StartFailed() {
    return startFailed;
}

void LoadingManager::Start() {
    startFailed = false;
    StartRoutine(WaitForTexts());
}

engine::Routine LoadingManager::WaitForTexts() {
    // A controller that doesn't exist yet just prolongs the wait. A failed save ends it even if
    // the texts never load, so the code below must allow for missing texts.
    engine::Until settled{[] {
        const LocalizationManager* localization = LocalizationManager::Instance();
        const DataController* data = DataController::Instance();
        return (data != nullptr && !data->loadError.empty()) ||
               (localization != nullptr &&
                (localization->isReady || !localization->loadError.empty()));
    }};
    co_await settled;
    if (engine::SaveFolderLock::HeldElsewhere()) {
        ShowError(StartupMessage::SaveFolderBusy(LoadedTexts(), PlayerLanguageIsEnglish()));
        co_return;
    }
    const std::vector<engine::DamagedData::Problem> problems = engine::DamagedData::Reports();
    if (!problems.empty() || LoadedTexts() == nullptr) {
        // Each file once with its word; why it is damaged is in the log.
        ShowError(StartupMessage::ForProblems(problems, LoadedTexts(), PlayerLanguageIsEnglish()));
        co_return;
    }
    const LocalizationManager* localization = LocalizationManager::Instance();
    if (localization->fellBackFrom) {
        // Told in the language wanted, which the save keeps.
        ShowNotice(StartupMessage::TextsFellBack(*localization->fellBackFrom,
                                                 DataController::Instance()->gameData.langEn));
        co_await engine::Wait{FALLBACK_NOTICE_TIME};
    }
    if (fade) {
        fade->FadeOut([this] { scene().LoadScreen(MAIN_MENU); });
    } else {
        scene().LoadScreen(MAIN_MENU);
    }
}

// Callers end the routine right after this, so the menu isn't loaded.
void LoadingManager::ShowError(const std::string& message) {
    startFailed = true;
    engine::Prefs::KeepInMemory();
    ShowNotice(message);
}

void LoadingManager::ShowNotice(const std::string& message) {
    // The message takes the label's place.
    if (loadingLabel) loadingLabel->SetActive(false);
    // The text is set before the object is shown, so no earlier content appears.
    if (errorText) {
        errorText->Set(message);
        errorText->gameObject().SetActive(true);
    }
}

}  // namespace core
