/*
 * Compares how panels open and close with reduced motion on and off, using the panel's scale as
 * the measure: 0 is closed, 1 is fully in place and anything between is a pop under way. The
 * setting is chosen before booting, or switched in the options while the game runs.
 */
#include "ui/Motion.h"

#include <gtest/gtest.h>

#include "engine/platform/Prefs.h"
#include "support/DailyWheel.h"
#include "support/MenuGame.h"
#include "ui/SlidingPan.h"

namespace {

class ReducedMotionTest : public menus_testing::MenuGameTest {
protected:
    void BootWith(bool reduced) {
        ui::SetReducedMotion(reduced);
        testing_support::WheelAlreadyOfferedToday();
        Boot();
    }
    float Scale(const char* panel) { return game.FindObject(panel)->rectTransform().localScale.x; }
    // A frame after the tap: a pop-in is then on its way.
    float StatsScaleJustAfterTheTap() {
        game.Click("Canvas/StatsButton");
        game.Frames(1);
        return Scale("Canvas/StatsPanel");
    }
    static constexpr const char* TOGGLE = "Canvas/OptionsPanel/Switches/ReducedMotionRow/Toggle";
};

// One frame after the tap the panel is already at full size. On closing it keeps that size while
// it fades, and drops to 0 only after the time a pop would have taken.
TEST_F(ReducedMotionTest, StoredAtStartPanelsAppearInPlaceAndLeaveWhenThePopWouldHaveEnded) {
    BootWith(true);
    EXPECT_FLOAT_EQ(StatsScaleJustAfterTheTap(), 1.0f);
    game.Click("Canvas/StatsPanel/CloseButton");
    EXPECT_FLOAT_EQ(Scale("Canvas/StatsPanel"), 1.0f) << "it fades out in place";
    game.Advance(ui::SlidingPan::POP_DURATION);
    EXPECT_FLOAT_EQ(Scale("Canvas/StatsPanel"), 0.0f);
}

// The counterpart: after one frame the scale lies strictly between the two ends, so the check
// above can tell both behaviours apart.
TEST_F(ReducedMotionTest, WithoutItPanelsStillPopIn) {
    BootWith(false);
    const float scale = StatsScaleJustAfterTheTap();
    EXPECT_GT(scale, 0.0f);
    EXPECT_LT(scale, 1.0f);
}

TEST_F(ReducedMotionTest, TheOptionsSwitchStoresTheChoiceAtOnce) {
    BootWith(false);
    game.Click("Canvas/OptionsButton");
    // The panel still pops in here, as the switch is off, so it gets time to arrive before its
    // toggle is tapped.
    game.Advance(0.6f);
    game.Click(TOGGLE);
    EXPECT_TRUE(ui::ReducedMotion());
    EXPECT_EQ(engine::Prefs::GetInt(ui::REDUCED_MOTION_KEY), 1);
    // Closing the options now fades them out in place.
    game.Click("Canvas/OptionsPanel/CloseButton");
    EXPECT_FLOAT_EQ(Scale("Canvas/OptionsPanel"), 1.0f);
    game.Advance(ui::SlidingPan::POP_DURATION);
    EXPECT_FLOAT_EQ(Scale("Canvas/OptionsPanel"), 0.0f);
}

}  // namespace
