/*
 * Drives the ui components through a headless game screen: one fixture loads a label whose number
 * counts from one value to another, the other an overlay that gathers printed lines. The tests
 * start a count or print, let game time pass by frames or seconds, or load another screen, then
 * read the text of the label.
 */
#include "ui/ValueUpdater.h"

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "support/UiScreen.h"
#include "ui/MDebugger.h"

namespace {

class ValueUpdaterTest : public ui_testing::UiScreenTest {
protected:
    void SetUp() override {
        Load([](engine::GameObject& canvas) {
            engine::GameObject& label = canvas.CreateChild("Score");
            label.AddComponent<engine::Text>().Set("120");
            label.AddComponent<ui::ValueUpdater>();
        });
        updater = &Get<ui::ValueUpdater>("Canvas/Score");
        label = &Get<engine::Text>("Canvas/Score");
    }
    ui::ValueUpdater* updater = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(ValueUpdaterTest, InitShowsZero) {
    updater->Init();
    EXPECT_EQ(label->text, "0");
}

TEST_F(ValueUpdaterTest, CountsThroughWholeNumbersForOneSecondAndEndsOnTheTruncatedTarget) {
    // The count runs from 0 towards 7.9. The fifteenth frame falls at half a second, where even
    // 3.95 must show as 3, and forty frames run past the full second, so the last number must also
    // hold.
    updater->UpdateValue(0.0f, 7.9f);
    std::vector<std::string> shown{label->text};
    for (int frame = 0; frame < 40; ++frame) {
        game.Frames(1);
        // A number that stays for several frames is stored once, so the final comparison fails on
        // a skipped number, a step back or an overshoot to 8.
        if (shown.back() != label->text) shown.push_back(label->text);
        if (frame == 14) {
            EXPECT_EQ(label->text, "3") << "half way after half a second";
        }
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7"}));
}

TEST_F(ValueUpdaterTest, CountsDownAsWell) {
    updater->UpdateValue(900.0f, 300.0f);
    EXPECT_EQ(label->text, "900");
    // Half of the second covers half of the way: 900 - 600 * 0.5 = 600. The next 0.6 brings the
    // time to 1.1 seconds, past the end.
    game.Advance(0.5f);
    EXPECT_EQ(label->text, "600");
    game.Advance(0.6f);
    EXPECT_EQ(label->text, "300");
}

class MDebuggerTest : public ui_testing::UiScreenTest {};

TEST_F(MDebuggerTest, PrintedLinesPileUpAndSurviveAScreenChange) {
    Load([](engine::GameObject& canvas) {
        engine::GameObject& overlay = canvas.scene().CreateObject("Debugger");
        overlay.AddComponent<engine::Text>();
        overlay.AddComponent<ui::MDebugger>();
    });
    ui::MDebugger::Instance()->Print("a");
    game.scene().RegisterScreen(1, [](engine::Scene& scene) { scene.CreateObject("Other"); });
    game.LoadScreen(1);
    ASSERT_NE(ui::MDebugger::Instance(), nullptr);
    ui::MDebugger::Instance()->Print("b");
    EXPECT_EQ(Get<engine::Text>("Debugger").text, "a\n---\n b\n---\n ");
}

}  // namespace
