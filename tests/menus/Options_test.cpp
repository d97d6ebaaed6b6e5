/*
 * Checks the options panel: the language chooser, which takes effect when the panel closes, and
 * the switches, which act at once. OptionsTest works in one running game with the panel already
 * open. PauseSwitches puts the same sound switches on a small screen with music. NextStartTest
 * runs two games one after the other on one save folder, to see which choices last until the next
 * start.
 */
#include "menus/Options.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/AudioManager.h"
#include "core/LocalizationManager.h"
#include "economy/AdsManager.h"
#include "economy/HouseAds.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Prefs.h"
#include "engine/services/OfflineAdNetwork.h"
#include "engine/ui/Button.h"
#include "screens/OptionsWidgets.h"
#include "screens/Theme.h"
#include "support/MenuGame.h"
#include "support/TempDir.h"
#include "ui/ToggleButton.h"

namespace {

class OptionsTest : public menus_testing::MenuGameTest {
protected:
    // Each test starts with the panel open. The listener is added after Boot, so a language set
    // while the game starts is not counted in `changes`.
    void SetUp() override {
        Boot();
        options = menus::Options::Instance();
        // A fatal failure here makes GoogleTest skip the test body, so the tests can use `options`
        // without checking it.
        ASSERT_NE(options, nullptr);
        core::LocalizationManager::Instance()->OnLanguageChanged.Subscribe([this] { ++changes; });
        game.Click("Canvas/OptionsButton");
        game.Advance(0.4f);
    }
    bool ToastShown() { return Active("Canvas/Toast"); }

    menus::Options* options = nullptr;
    int changes = 0;
};

TEST_F(OptionsTest, ANewLanguageAppliesOnCloseToEveryLabelWithAToastInThatLanguage) {
    EXPECT_EQ(Text("Canvas/OptionsPanel/LanguageRow/Chooser/Language"), "English");
    // English is the first language of the chooser, so there is nothing before it to go to.
    EXPECT_FALSE(game.Find<engine::Button>("Canvas/OptionsPanel/LanguageRow/Chooser/PreviousButton")
                     ->interactable);
    game.Click("Canvas/OptionsPanel/LanguageRow/Chooser/NextButton");
    EXPECT_EQ(Text("Canvas/OptionsPanel/LanguageRow/Chooser/Language"), "Français");
    EXPECT_TRUE(Save().langEn) << "nothing changes before the panel closes";
    EXPECT_EQ(Text("Canvas/Modes/PlayButton/Label"), "Play");

    // The back key closes the panel, and closing is what applies the language. No time passes
    // before the checks: save, event and labels change at once.
    game.PressBack();
    EXPECT_FALSE(Save().langEn);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Text("Canvas/Modes/PlayButton/Label"), "Jouer");
    // This title reads the same in both languages; the next line shows that a panel which is not
    // open is translated as well.
    EXPECT_EQ(Text("Canvas/OptionsPanel/Title"), "Options");
    EXPECT_EQ(Text("Canvas/StatsPanel/Title"), "Statistiques");
    EXPECT_TRUE(ToastShown());
    EXPECT_EQ(Text("Canvas/Toast/Text"), "Langue changée");
    // The explanations are data and not labels, so they must be loaded again: the French word
    // "intrus" shows that the new text is in place.
    const auto& explanations = core::LocalizationManager::Instance()->GetExplanationData();
    ASSERT_FALSE(explanations.categoryExplanations.empty());
    EXPECT_NE(explanations.categoryExplanations[0]
                  .TestExplanations[0]
                  .levelExplanations[0]
                  .explanationItems[0]
                  .explanationText.find("intrus"),
              std::string::npos);
}

TEST_F(OptionsTest, ThereAndBackBeforeClosingChangesNothing) {
    const std::string chooser = "Canvas/OptionsPanel/LanguageRow/Chooser/";
    game.Click(chooser + "NextButton");
    game.Click(chooser + "NextButton");  // French selected: no further
    // `options->langEn` follows the arrows while the panel is open, whereas the saved value waits
    // for the close.
    EXPECT_FALSE(options->langEn);
    game.Click(chooser + "PreviousButton");
    game.Click(chooser + "PreviousButton");  // English selected: no further
    EXPECT_TRUE(options->langEn);
    game.Click("Canvas/OptionsPanel/CloseButton");
    game.Advance(0.5f);
    // Four taps but no change: what counts on closing is the language selected then, not whether
    // the arrows were used.
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(ToastShown());
    EXPECT_EQ(Text("Canvas/Modes/PlayButton/Label"), "Play");
}

TEST_F(OptionsTest, TheSwitchesShowAndChangeTheStoredSettingsAtOnce) {
    core::AudioManager& audio = *core::AudioManager::Instance();
    EXPECT_TRUE(
        game.Find<ui::ToggleButton>("Canvas/OptionsPanel/Switches/SoundRow/Toggle")->isToggleOn);
    game.Click("Canvas/OptionsPanel/Switches/SoundRow/Toggle");
    EXPECT_FALSE(audio.isSoundOn);
    // Counted before the music goes off and on again, so a track started by either tap would show
    // as a difference.
    const int music = Plays("sounds/music.wav");
    game.Click("Canvas/OptionsPanel/Switches/MusicRow/Toggle");
    EXPECT_FALSE(audio.isMusicOn);
    game.Click("Canvas/OptionsPanel/Switches/MusicRow/Toggle");
    EXPECT_TRUE(audio.isMusicOn);
    EXPECT_EQ(Plays("sounds/music.wav"), music) << "the main menu plays no music";
}

// The pause panel of a screen with music: its switches start and stop the track at once.
TEST(PauseSwitches, OnAScreenWithMusicTheMusicSwitchPausesAndPlaysTheTrack) {
    testing_support::GameHarness game;
    game.BootToMainMenu();
    // A bare screen made for this test, holding just a canvas and the switches. It is registered
    // before LoadScreen asks for its number.
    game.scene().RegisterScreen(9, [](engine::Scene& scene) {
        engine::GameObject& canvas = theme::MakeCanvas(scene);
        screens::MakeSoundSwitches(canvas, true);
    });
    game.LoadScreen(9);
    core::AudioManager& audio = *core::AudioManager::Instance();
    menus::Options& options = *menus::Options::Instance();
    // Setting the field directly goes past the switch, so RefreshToggleBtns has to bring the
    // switch in line with it.
    audio.isMusicOn = false;
    options.RefreshToggleBtns();
    game.Advance(0.4f);
    EXPECT_FALSE(game.Find<ui::ToggleButton>("Canvas/Switches/MusicRow/Toggle")->isToggleOn);
    const std::string track = engine::Paths::Data("sounds/music.wav");
    game.Click("Canvas/Switches/MusicRow/Toggle");
    EXPECT_TRUE(audio.isMusicOn);
    // The music was off until this tap, so the one play comes from the switch.
    EXPECT_EQ(game.Plays("sounds/music.wav"), 1);
    game.Click("Canvas/Switches/MusicRow/Toggle");
    // Switching off pauses the track rather than stopping it. The recorded calls are looked up by
    // the full data path here.
    EXPECT_EQ(game.audio().Count(engine::AudioCall::Kind::Pause, track), 1);
}

// Two starts of the game on one save folder, for an offline player (the probe never answers).
class NextStartTest : public ::testing::Test {
public:
    // The override is static and outlives the game, so it is put back after each test.
    ~NextStartTest() override { engine::Locale::Override(""); }

protected:
    // Starts the game on the shared folder up to the main menu; `ads` stands for the player's
    // ad network when given.
    static void BootToMainMenu(testing_support::GameHarness& game,
                               std::unique_ptr<engine::AdNetwork> ads = nullptr) {
        // Must come before the boot, so that the game starts with this network. The harness test
        // hands over ownership; with null, the installed network is left alone.
        if (ads) engine::AdNetwork::Install(std::move(ads));
        game.BootToMainMenu();
    }
    // Opens the options, taps the given control of the panel and closes it.
    static void ChangeInOptions(testing_support::GameHarness& game, const std::string& control) {
        // The panel needs its 0.4 s to arrive before the tap. The close matters too: a language
        // choice is applied there.
        game.Click("Canvas/OptionsButton");
        game.Advance(0.4f);
        game.Click("Canvas/OptionsPanel/" + control);
        game.Click("Canvas/OptionsPanel/CloseButton");
        game.Advance(0.5f);
    }

    // Belongs to the fixture and so outlasts both games of a test, which find the same files in
    // it.
    testing_support::TempDir saves;
};

TEST_F(NextStartTest, ALanguagePickedInTheOptionsRulesOverTheSystemLanguage) {
    struct Case {
        const char* systemLanguage;
        const char* arrow;
        const char* play;
    };
    // Each case picks the language the system does not have, so a game that followed the system
    // again would show the wrong label.
    for (const Case& c :
         {Case{"en", "NextButton", "Jouer"}, Case{"fr", "PreviousButton", "Play"}}) {
        SCOPED_TRACE(c.systemLanguage);
        // A new folder for each case, or the second would start with the language saved by the
        // first.
        testing_support::TempDir folder;
        engine::Locale::Override(c.systemLanguage);
        {
            // The inner block ends the first game before the next one starts on the same folder.
            testing_support::GameHarness first{{.saveDir = folder.path()}};
            BootToMainMenu(first);
            ChangeInOptions(first, std::string("LanguageRow/Chooser/") + c.arrow);
        }
        testing_support::GameHarness next{{.saveDir = folder.path()}};
        BootToMainMenu(next);
        EXPECT_EQ(next.Find<engine::Text>("Canvas/Modes/PlayButton/Label")->text, c.play);
        EXPECT_EQ(engine::Prefs::GetInt(core::LocalizationManager::FIRST_TIME_KEY), 0)
            << "the rate prompt's countdown is not started";
    }
}

TEST_F(NextStartTest, InGameAdsSwitchedOffStayOffAtTheNextStartAndVideosStayAvailable) {
    {
        testing_support::GameHarness first{{.saveDir = saves.path()}};
        BootToMainMenu(first);
        ChangeInOptions(first, "Switches/AdsRow/Toggle");
        // The default of 1 differs from the expected value, so a key that was not written cannot
        // pass for "off".
        EXPECT_EQ(engine::Prefs::GetInt(economy::HOUSE_ADS_KEY, 1), 0);
    }
    testing_support::GameHarness next{{.saveDir = saves.path()}};
    // Loading takes no time and no gap is kept between interstitials, so neither can be the reason
    // why one is not loaded below.
    BootToMainMenu(next, std::make_unique<engine::OfflineAdNetwork>(
                             engine::AdsConfig{.loadSeconds = 0.0f, .interstitialGap = 0.0f}));
    economy::AdNetworkManager& ads = *economy::AdsManager::Instance()->adNetworkManager;
    ads.RequestInterstaitial();
    ads.RequestRewardBaseVideo();
    next.Frames(2);
    // Both kinds are requested in the same way from one network. The loaded video shows that the
    // network answers, so the interstitial is missing because of the switch.
    EXPECT_FALSE(ads.interstitial->IsLoaded());
    EXPECT_TRUE(ads.rewardBasedVideo->IsLoaded());
    next.Click("Canvas/OptionsButton");
    next.Advance(0.4f);
    EXPECT_FALSE(
        next.Find<ui::ToggleButton>("Canvas/OptionsPanel/Switches/AdsRow/Toggle")->isToggleOn);
}

}  // namespace
