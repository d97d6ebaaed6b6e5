/*
 * Plays the start-up screen with the harness moving time forward, and checks what the player sees
 * and which screen comes next. With usable texts the main menu opens by itself, with one language
 * missing it opens after a notice, and without the settings the game stays on the error. The tests
 * that remove a file work on a copy of the packaged data. Two of them also look at the save
 * folder, since a faulty start must not spoil what is stored there.
 */
#include "core/Loading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/DataController.h"
#include "core/LoadingManager.h"
#include "core/LocalizationManager.h"
#include "core/Serializer.h"
#include "core/Settings.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "support/FixtureData.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

using testing_support::GameHarness;

namespace {

// A missing object gives a text too, so the comparison fails readably instead of following a null
// pointer.
std::string Label(GameHarness& game, const char* path) {
    const engine::Text* text = game.Find<engine::Text>(path);
    return text ? text->text : "(missing)";
}

TEST(StartUp, TheLabelCyclesThroughOneTwoThreeAndNoDotsEveryFifthOfASecond) {
    GameHarness game;
    game.LoadScreen(0);
    // The first label is taken before any time passes, so four steps give five samples and the
    // fifth shows the cycle starting over.
    std::vector<std::string> shown{Label(game, "Canvas/Loading")};
    for (int step = 0; step < 4; ++step) {
        game.Advance(core::Loading::STEP);
        shown.push_back(Label(game, "Canvas/Loading"));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"Loading .", "Loading ..", "Loading ...", "Loading ",
                                               "Loading ."}));
}

TEST(StartUp, TheMainMenuOpensOnceTheTextsAreReadyAndTheFadeHasCleared) {
    GameHarness game;
    game.LoadScreen(0);
    game.Advance(1.2f);
    EXPECT_EQ(game.scene().currentScreen(), 0);
    // Together with the 1.2 seconds above this brackets the change of screen: not yet at 1.2, done
    // by 1.4.
    game.Advance(0.2f);
    EXPECT_EQ(game.scene().currentScreen(), 1);
}

TEST(StartUp, UnusableTextsGiveWayToTheOtherLanguageAfterANoticeInTheLanguageWanted) {
    testing_support::TempDir data;
    std::filesystem::copy(TAVRIN_DATA_DIR, data.path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(data.File("lang_fr.json"));
    // Set before the game is built, so the start already finds French as the language wanted. The
    // override is global and outlasts the harness, hence the reset further down.
    engine::Locale::Override("fr");
    GameHarness game{{.dataDir = data.path()}};
    game.LoadScreen(0);
    game.Advance(2.0f);
    engine::Locale::Override("");
    EXPECT_EQ(game.scene().currentScreen(), 0);
    const std::string message = Label(game, "Canvas/Error");
    EXPECT_TRUE(game.FindObject("Canvas/Error")->activeSelf());
    EXPECT_TRUE(message.starts_with("Les textes français ne peuvent pas être lus"));
    // French puts a space before the colon, unlike the English form of this line.
    EXPECT_TRUE(message.ends_with("\nlang_fr.json : manquant")) << message;
    // The extra second leaves time for the main menu to open once the notice has run out.
    game.Advance(core::LoadingManager::FALLBACK_NOTICE_TIME + 1.0f);
    EXPECT_EQ(game.scene().currentScreen(), 1);
    EXPECT_EQ(core::LocalizationManager::Instance()->LabelText("menu_play"), "Play");
    // Falling back is not a failed start, unlike the missing settings in the last test.
    EXPECT_FALSE(core::LoadingManager::StartFailed());
}

// A run on English texts because the French ones are unusable is no choice of the player's: the
// save keeps French, which comes back once its file is mended.
TEST(StartUp, AFallbackRunKeepsTheSettledLanguageInTheSaveForTheRunsAfterIt) {
    testing_support::TempDir data;
    testing_support::TempDir saves;
    std::filesystem::copy(TAVRIN_DATA_DIR, data.path(), std::filesystem::copy_options::recursive);
    // Kept so that the very same file can be put back for the third run.
    const std::string french = fixtures::ReadFile(data.File("lang_fr.json"));
    engine::Locale::Override("fr");
    // One complete session: the harness ends with the call, so the next run knows only what the
    // shared save folder holds.
    const auto run = [&](const char* menuPlay) {
        GameHarness game{{.dataDir = data.path(), .saveDir = saves.path()}};
        game.LoadScreen(0);
        game.Advance(2.0f + core::LoadingManager::FALLBACK_NOTICE_TIME);
        ASSERT_EQ(game.scene().currentScreen(), 1);
        EXPECT_EQ(core::LocalizationManager::Instance()->LabelText("menu_play"), menuPlay);
        core::DataController::Instance()->gameData.coins += 1;                // something to save
        engine::Prefs::SetInt(core::LocalizationManager::FIRST_TIME_KEY, 1);  // settled in
        // Pausing outside the start-up screen writes the save, which is read back at once.
        game.app().SetPaused(true);
        EXPECT_FALSE(fixtures::SavedState(saves.path()).langEn);
    };
    run("Jouer");
    std::filesystem::remove(data.File("lang_fr.json"));
    // The decisive run: the menu is in English while the save must still say French. The run after
    // it shows that French returns without being chosen again.
    run("Play");
    fixtures::WriteFile(data.File("lang_fr.json"), french);
    run("Jouer");
    engine::Locale::Override("");
}

TEST(StartUp, AMissingSettingsFileIsNamedAsMissingAndTheSaveIsNeverTouched) {
    testing_support::TempDir data;
    std::filesystem::copy(TAVRIN_DATA_DIR, data.path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(data.File(core::SETTINGS_FILE));
    GameHarness game{{.dataDir = data.path()}};
    const std::string save = game.saveDir() + "/" + core::Serializer::SAVE_FILE;
    // Not a readable save at all, just a text to compare byte for byte, so any rewriting would
    // show.
    const std::string goodSave = "a save made with the key of the missing settings";
    fixtures::WriteFile(save, goodSave);

    game.LoadScreen(0);
    game.Advance(3.0f);
    EXPECT_EQ(game.scene().currentScreen(), 0);
    EXPECT_FALSE(game.FindObject("Canvas/Loading")->activeSelf());
    EXPECT_TRUE(game.FindObject("Canvas/Error")->activeSelf());
    const std::string message = Label(game, "Canvas/Error");
    EXPECT_TRUE(message.ends_with("\nsettings.json: missing")) << message;
    EXPECT_TRUE(core::LoadingManager::StartFailed());

    // Pause and quit are the moments at which the game otherwise saves; after a failed start
    // neither may write over the file.
    game.app().SetPaused(true);
    game.app().RequestQuit();
    game.Frames(1);
    EXPECT_EQ(fixtures::ReadFile(save), goodSave);
    // Setting the save aside under another name would count as touching it too, so the folder may
    // hold only the save and the preferences.
    for (const auto& entry : std::filesystem::directory_iterator(game.saveDir())) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name == core::Serializer::SAVE_FILE || name == engine::Prefs::FILE_NAME)
            << "no backup and no file set aside: " << name;
    }
}

}  // namespace
