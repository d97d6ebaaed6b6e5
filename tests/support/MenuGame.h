#pragma once
// The real game booted headless up to the main menu, in a chosen system language, with helpers
// to reach the selection screen and read what the screens and the save file show.

#include <gtest/gtest.h>

#include <string>

#include "core/DataController.h"
#include "core/SaveJson.h"
#include "core/Serializer.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Text.h"
#include "support/FixtureData.h"
#include "support/GameHarness.h"

namespace menus_testing {

class MenuGameTest : public ::testing::Test {
public:
    ~MenuGameTest() override { engine::Locale::Override(""); }

protected:
    // Start-up, then the main menu's first frame.
    void Boot(const std::string& systemLanguage = "en") {
        engine::Locale::Override(systemLanguage);
        game.BootToMainMenu();
    }
    // From the main menu, as the play button does it but without the fade.
    void OpenSelection() { game.LoadScreen(2); }
    // The selection lists walked by taps, each waiting out the fade of the list change it starts
    // (a tap during it is caught).
    void TapCategory(int index) {
        TapAndWaitForTheList("Canvas/Categories/List/Category" + std::to_string(index));
    }
    void TapTest(int index) {
        TapAndWaitForTheList("Canvas/Tests/Items/Test" + std::to_string(index));
    }
    // The back button of the list shown: "Tests" or "Levels".
    void TapBack(const std::string& list) {
        TapAndWaitForTheList("Canvas/" + list + "/Header/BackButton");
    }
    void TapAndWaitForTheList(const std::string& path) {
        game.Click(path);
        game.Advance(LIST_CHANGE);
    }
    static constexpr float LIST_CHANGE = 0.8f;

    std::string Text(const std::string& path) { return game.TextOf(path); }
    bool Active(const std::string& path) { return game.IsActive(path); }
    int Plays(const char* clip) { return game.Plays(clip); }
    static core::GameData& Save() { return core::DataController::Instance()->gameData; }
    // The balance in the save file on disk.
    int SavedCoins() { return fixtures::SavedState(game.saveDir()).coins; }

    testing_support::GameHarness game;
};

}  // namespace menus_testing
