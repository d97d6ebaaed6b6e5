// The options' text size and high contrast: each choice is stored at once, reaches the renderer
// at once, and a later start applies what is stored before its first frame; a new text size lays
// the main menu out again when the options close, so its panels' texts get their room.

#include "ui/ReadingOptions.h"

#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "engine/ui/ReadingAids.h"
#include "support/DailyWheel.h"
#include "support/MenuGame.h"

namespace {

// Shared steps for the tests that work through the live menu. The two paths below are constants
// because the tests click those controls and, for the size button, also append "/Label" to read
// its text.
class ReadingOptionsTest : public menus_testing::MenuGameTest {
protected:
    void BootOnTheMainMenu(const std::string& language = "en") {
        // This comes before Boot, so the day's wheel already counts as offered when the game
        // starts and the clicks below meet the plain main menu.
        testing_support::WheelAlreadyOfferedToday();
        Boot(language);
    }
    void OpenOptions() {
        game.Click("Canvas/OptionsButton");
        game.Advance(0.6f);
    }
    static constexpr const char* SIZE_BUTTON =
        "Canvas/OptionsPanel/Switches/TextSizeRow/ChooserButton";
    static constexpr const char* CONTRAST_TOGGLE =
        "Canvas/OptionsPanel/Switches/HighContrastRow/Toggle";
};

TEST_F(ReadingOptionsTest, TheTextSizeStepsThroughItsThreeValuesStoredAndAppliedAtOnce) {
    BootOnTheMainMenu("fr");
    OpenOptions();
    EXPECT_EQ(Text(std::string(SIZE_BUTTON) + "/Label"), "100\u00a0%");
    // The list starts at 125 because 100 is already showing when the options open; the third click
    // has to wrap round to 100.
    const struct {
        const char* shown;
        int stored;
    } steps[] = {{"125\u00a0%", 125}, {"150\u00a0%", 150}, {"100\u00a0%", 100}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.shown);
        game.Click(SIZE_BUTTON);
        EXPECT_EQ(Text(std::string(SIZE_BUTTON) + "/Label"), step.shown);
        EXPECT_EQ(engine::Prefs::GetInt(ui::TEXT_SIZE_KEY), step.stored);
        // The scale is the stored percentage over 100, so 125 gives 1.25. No Advance stands
        // between the click and these checks, which is how they show that nothing waits for the
        // options to close.
        EXPECT_FLOAT_EQ(engine::CurrentReadingAids().textScale,
                        static_cast<float>(step.stored) / 100.0f);
    }
}

TEST_F(ReadingOptionsTest, ClosingTheOptionsOnANewTextSizeLaysTheMenuOutForIt) {
    BootOnTheMainMenu();
    // The panel is looked up by path on each call. Closing on a new size builds the menu again, so
    // a pointer kept from before could refer to a destroyed object.
    const auto creditsHeight = [this] {
        return game.FindObject("Canvas/CreditsPanel")->rectTransform().sizeDelta.y;
    };
    const float atFirst = creditsHeight();
    OpenOptions();
    game.Click("Canvas/OptionsPanel/CloseButton");
    game.Advance(1.0f);
    // The control case: opening and closing alone must leave the height as it was, so the growth
    // measured below can be put down to the new size.
    EXPECT_FLOAT_EQ(creditsHeight(), atFirst) << "nothing changed: the same menu";

    OpenOptions();
    game.Click(SIZE_BUTTON);
    game.Click(SIZE_BUTTON);  // 150 %
    game.Click("Canvas/OptionsPanel/CloseButton");
    game.Advance(1.0f);  // the fade, then the menu built again
    // The bound is looser than the text's own factor of 1.5: the panel has to grow by more than a
    // fifth, without tying the test to an exact layout.
    EXPECT_GT(creditsHeight(), atFirst * 1.2f);
    EXPECT_TRUE(game.IsActive("Canvas/Modes/PlayButton"));
}

TEST_F(ReadingOptionsTest, TheHighContrastSwitchIsStoredAndAppliedAtOnce) {
    BootOnTheMainMenu();
    OpenOptions();
    game.Click(CONTRAST_TOGGLE);
    EXPECT_EQ(engine::Prefs::GetInt(ui::HIGH_CONTRAST_KEY), 1);
    EXPECT_TRUE(engine::CurrentReadingAids().highContrast);
    game.Click(CONTRAST_TOGGLE);
    EXPECT_EQ(engine::Prefs::GetInt(ui::HIGH_CONTRAST_KEY), 0);
    EXPECT_FALSE(engine::CurrentReadingAids().highContrast);
}

// A plain TEST without the fixture, because each case needs a game of its own that has not started
// yet. The preferences are written after the harness is built and before it boots, so the start is
// what has to read them.
TEST(ReadingOptions, AStartAppliesTheStoredChoicesAndIgnoresAnUnknownSize) {
    // 130 is not one of the three sizes on offer, so it must give the normal scale of 1.0 and not
    // 1.3.
    const struct {
        int storedSize;
        int contrast;
        float scale;
    } cases[] = {{150, 1, 1.5f}, {125, 0, 1.25f}, {130, 0, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.storedSize);
        testing_support::GameHarness restarted;
        engine::Prefs::SetInt(ui::TEXT_SIZE_KEY, c.storedSize);
        engine::Prefs::SetInt(ui::HIGH_CONTRAST_KEY, c.contrast);
        testing_support::WheelAlreadyOfferedToday();
        restarted.BootToMainMenu();
        EXPECT_FLOAT_EQ(engine::CurrentReadingAids().textScale, c.scale);
        EXPECT_EQ(engine::CurrentReadingAids().highContrast, c.contrast == 1);
    }
}

}  // namespace
