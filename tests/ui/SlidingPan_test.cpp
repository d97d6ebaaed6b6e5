/*
 * Drives a sliding panel through opening and closing and checks its position, scale, sounds and
 * reports. The Panel helper builds the screen and hides the panel at its start; a test then calls
 * OpenPan or ClosePan, or presses the back key, and advances the clock. Each finished movement
 * adds an entry to `ends`: true for an arrival at the centre, false for a departure. The usual
 * slide takes 0.7 s, so many tests look at 0.6 s and again 0.1 s later.
 */
#include "ui/SlidingPan.h"

#include <functional>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Image.h"
#include "support/UiScreen.h"
#include "ui/DarkBackgroundFader.h"
#include "ui/Hierarchy.h"

namespace {

using engine::Vec2;
using Style = std::function<void(ui::SlidingPan&)>;

// A 720 x 1280 canvas with the back-key stack, a backdrop and one panel of the given style,
// which the layout leaves hidden at its start position; the game's sounds play into a recorder.
class SlidingPanTest : public ui_testing::UiScreenTest {
protected:
    ui::SlidingPan& Panel(const Style& style) {
        Load([style](engine::GameObject& canvas) {
            // The sounds are loaded from the game's own table, so that the tests can count plays
            // by file name.
            canvas.scene().CreateObject("Audio").AddComponent<core::AudioManager>().sounds =
                core::AudioManager::LoadSoundTable(
                    engine::Paths::Data(core::AudioManager::SOUND_TABLE));
            canvas.CreateChild("Hierarchy").AddComponent<ui::Hierarchy>();
            engine::GameObject& backdrop = canvas.CreateChild("Backdrop");
            backdrop.AddComponent<engine::Image>().color = {0, 0, 0, 0};
            backdrop.AddComponent<ui::DarkBackgroundFader>();
            engine::GameObject& panel = canvas.CreateChild("Panel");
            panel.rectTransform().sizeDelta = {600, 800};
            style(panel.AddComponent<ui::SlidingPan>());
        });
        pan = &Get<ui::SlidingPan>("Canvas/Panel");
        // The start position is read after the first frame has run, when the panel has worked it
        // out from its style and the canvas.
        pan->panRect->anchoredPosition = pan->startPos;
        pan->gameObject().SetActive(false);
        // Subscribed after the load, so `ends` holds what the test itself sets off.
        pan->OnLerpEnd.Subscribe([this](bool center) { ends.push_back(center); });
        stack = ui::Hierarchy::Instance();
        return *pan;
    }
    Vec2 Position() const { return pan->panRect->anchoredPosition; }
    bool Active() const { return pan->gameObject().activeSelf(); }

    ui::SlidingPan* pan = nullptr;
    ui::Hierarchy* stack = nullptr;
    std::vector<bool> ends;
};

TEST_F(SlidingPanTest, StartPositionsFollowTheFirstStyleSetOutsideTheCanvas) {
    struct Case {
        const char* name;
        Style style;
        Vec2 startPos;
        float duration;
    };
    // The distances are the canvas size plus 100: 720 + 100 = 820 sideways and 1280 + 100 = 1380
    // upwards. Several cases set a second style to show which one wins: left before right, right
    // before down bouncing, and down bouncing before flash. The last case sets a style that gives
    // no start position.
    const Case cases[] = {
        {"left",
         [](ui::SlidingPan& p) {
             p.left = true;
             p.right = true;
         },
         {-820, 0},
         0.7f},
        {"right",
         [](ui::SlidingPan& p) {
             p.right = true;
             p.downBouncing = true;
         },
         {820, 0},
         0.7f},
        {"left bouncing", [](ui::SlidingPan& p) { p.leftBouncing = true; }, {-820, 0}, 0.7f},
        {"down bouncing",
         [](ui::SlidingPan& p) {
             p.downBouncing = true;
             p.flash = true;
         },
         {0, 1380},
         0.7f},
        {"flash", [](ui::SlidingPan& p) { p.flash = true; }, {820, 0}, 0.0f},
        {"none", [](ui::SlidingPan& p) { p.down = true; }, {0, 0}, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Panel(c.style);
        EXPECT_EQ(pan->startPos, c.startPos);
        EXPECT_FLOAT_EQ(pan->duration, c.duration);
    }
}

TEST_F(SlidingPanTest, OpenedThenClosedByTheBackKeyItSlidesInAndOutAndReportsBoth) {
    Panel([](ui::SlidingPan& p) { p.right = true; });
    pan->OpenPan();
    EXPECT_TRUE(Active());
    EXPECT_EQ(stack->size(), 1u);
    game.Advance(0.6f);
    EXPECT_TRUE(ends.empty());
    game.Advance(0.1f);
    EXPECT_EQ(Position(), (Vec2{0, 0}));
    EXPECT_EQ(ends, std::vector<bool>{true});

    game.PressBack();
    EXPECT_TRUE(stack->empty()) << "the entry goes at once, not at the end of the slide";
    // The panel must stay active during the slide out, or its movement would not be seen.
    game.Advance(0.6f);
    EXPECT_TRUE(Active());
    game.Advance(0.1f);
    EXPECT_EQ(Position(), (Vec2{820, 0}));
    EXPECT_EQ(ends, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Active());
}

TEST_F(SlidingPanTest, OpeningTapsAndClosingSoundsTheCloseUnlessAskedForSilence) {
    Panel([](ui::SlidingPan& p) { p.right = true; });
    pan->OpenPan();
    EXPECT_EQ(game.Plays("sounds/tap.wav"), 1);
    game.PressBack();
    EXPECT_EQ(game.Plays("sounds/close.wav"), 1);
    game.Advance(0.7f);
    // The second argument turns off the opening sound, so both counts stay at 1 through this open
    // and close.
    pan->OpenPan([] {}, false);
    pan->ClosePanWithoutSound();
    EXPECT_EQ(game.Plays("sounds/tap.wav"), 1);
    EXPECT_EQ(game.Plays("sounds/close.wav"), 1);
    core::AudioManager::Instance()->isSoundOn = false;
    pan->OpenPan();
    EXPECT_EQ(game.Plays("sounds/tap.wav"), 1) << "the effects switch applies";
}

TEST_F(SlidingPanTest, WithoutAnActionTheBackKeyKeepsDoingWhatTheEntryBelowDoes) {
    Panel([](ui::SlidingPan& p) { p.left = true; });
    int baseActions = 0;
    stack->Push([&] { ++baseActions; });
    // With no action of its own the panel cannot be closed by the back key: the press reaches the
    // base action and the panel stays open until it is closed directly.
    pan->OpenPan(nullptr, false);
    game.Advance(0.7f);
    game.PressBack();
    EXPECT_EQ(baseActions, 1);
    EXPECT_TRUE(Active());
    pan->ClosePanWithoutSound();
    EXPECT_EQ(stack->size(), 1u) << "closing leaves the stack alone";
}

TEST_F(SlidingPanTest, TheNewerOfTwoPanelsClosesFirst) {
    Panel([](ui::SlidingPan& p) { p.right = true; });
    std::vector<std::string> closed;
    stack->Push([&] { closed.push_back("older"); });
    pan->OpenPan();
    // The panel's own closing writes nothing to `closed`, so after two presses the list holds the
    // one entry of the action pushed first.
    game.PressBack();
    game.PressBack();
    EXPECT_EQ(closed, std::vector<std::string>{"older"});
}

TEST_F(SlidingPanTest, AFlashPanelArrivesAndLeavesInTheNextFrameAndStillReports) {
    Panel([](ui::SlidingPan& p) { p.flash = true; });
    pan->OpenPan();
    // The duration of this style is 0, so a single frame completes the movement, and the report
    // still comes.
    game.Frames(1);
    EXPECT_EQ(Position(), (Vec2{0, 0}));
    EXPECT_EQ(ends, std::vector<bool>{true});
    pan->ClosePan();
    game.Frames(1);
    EXPECT_EQ(ends, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Active());
}

TEST_F(SlidingPanTest,
       ABouncingPanelEntersInHalfASecondLeavesThroughTheFarSideAndComesBackFromItsStart) {
    Panel([](ui::SlidingPan& p) {
        p.leftBouncing = true;
        p.duration = 2.0f;  // the entry does not use it
    });
    pan->panRect->anchoredPosition = {0, 0};  // wherever the layout left it
    pan->OpenPan();
    EXPECT_EQ(Position(), (Vec2{-820, 0})) << "placed at the start first";
    // The entry takes a fixed 0.5 s, although `duration` is 2 s.
    game.Advance(0.5f);
    EXPECT_EQ(ends, std::vector<bool>{true});
    pan->ClosePan();
    // The exit does use `duration`, and it goes on to the opposite side: in from -820, out at 820.
    game.Advance(2.0f);
    EXPECT_EQ(Position(), (Vec2{820, 0}));
    EXPECT_FALSE(Active());
    pan->OpenPan();
    EXPECT_EQ(Position(), (Vec2{-820, 0}));
}

TEST_F(SlidingPanTest, ADownBouncingPanelLeavesDownwards) {
    Panel([](ui::SlidingPan& p) { p.downBouncing = true; });
    pan->OpenPan();
    game.Advance(0.5f);
    pan->ClosePan();
    game.Advance(0.7f);
    // It came in from 1380 above the centre and leaves to the same distance below.
    EXPECT_EQ(Position(), (Vec2{0, -1380}));
}

TEST_F(SlidingPanTest, APanelOpenedAtTheCentreStaysButReportsAfterItsDuration) {
    Panel([](ui::SlidingPan& p) { p.right = true; });
    // Start and goal are now the same point, so there is no distance to cover. The report must
    // still wait for the full 0.7 s, here 0.3 + 0.4.
    pan->panRect->anchoredPosition = {0, 0};
    pan->OpenPan();
    game.Advance(0.3f);
    EXPECT_EQ(Position(), (Vec2{0, 0}));
    EXPECT_TRUE(ends.empty());
    game.Advance(0.4f);
    EXPECT_EQ(ends, std::vector<bool>{true});
}

TEST_F(SlidingPanTest, APopPanelGrowsAlongTheInCurveAndShrinksBackWithoutEverMoving) {
    Panel([](ui::SlidingPan& p) {
        p.pop = true;
        // Set as well to show that pop wins: the position is checked at the end and has not
        // changed.
        p.left = true;
        // A straight curve makes the scale equal to the share of time passed, so the values below
        // can be worked out.
        p.animationCurveIn = engine::AnimationCurve::Linear();
    });
    pan->panRect->anchoredPosition = {0, 0};
    pan->panRect->localScale = {0.5f, 0.5f};  // wherever the layout left it
    pan->OpenPan();
    EXPECT_EQ(pan->panRect->localScale, (Vec2{0, 0}))
        << "the first frame shows the curve at time 0";
    game.Advance(0.1f);
    // After 0.1 s of 0.3 s the scale is about a third. The tolerance of 0.12 equals 0.036 s of
    // growth, which leaves room for the frame step.
    EXPECT_NEAR(pan->panRect->localScale.x, 1.0f / 3.0f, 0.12f);
    game.Advance(0.2f);
    EXPECT_EQ(pan->panRect->localScale, (Vec2{1, 1}));
    EXPECT_EQ(ends, std::vector<bool>{true});

    pan->ClosePan();
    game.Advance(0.1f);
    // Shrinking runs the other way: a third of the time has gone, so two thirds of the size are
    // left.
    EXPECT_NEAR(pan->panRect->localScale.x, 2.0f / 3.0f, 0.12f);
    game.Advance(0.2f);
    EXPECT_EQ(pan->panRect->localScale, (Vec2{0, 0}));
    EXPECT_EQ(ends, (std::vector<bool>{true, false}));
    EXPECT_TRUE(Active()) << "a pop panel stays active at scale 0";
    EXPECT_EQ(Position(), (Vec2{0, 0}));
}

TEST_F(SlidingPanTest, TheBackdropDimsWhileThePanelIsOpen) {
    Panel([](ui::SlidingPan& p) { p.right = true; });
    // Linked after the build, as the helper leaves the panel without a backdrop.
    pan->darkBackgroundFader = &Get<ui::DarkBackgroundFader>("Canvas/Backdrop");
    const engine::Image& backdrop = Get<engine::Image>("Canvas/Backdrop");
    pan->OpenPan();
    game.Advance(0.7f);
    // 204 is 0.8 of 255, the opacity at which the fader stops.
    EXPECT_EQ(backdrop.color.a, 204);
    EXPECT_TRUE(backdrop.raycastTarget);
    pan->ClosePan();
    game.Advance(0.7f);
    EXPECT_EQ(backdrop.color.a, 0);
    EXPECT_FALSE(backdrop.raycastTarget);
}

TEST_F(SlidingPanTest, WithoutACanvasThePanelSaysSoAndOpensInPlace) {
    std::vector<std::string> errors;
    // The sink is in place before the load, because the message comes while the screen starts, and
    // the former one is put back right after it. Messages below the error level are ignored.
    const auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    // Registers the screen directly, since the Load helper would create a canvas.
    game.scene().RegisterScreen(0, [](engine::Scene& scene) {
        scene.CreateObject("Root").AddComponent<ui::SlidingPan>().right = true;
    });
    game.LoadScreen(0);
    engine::Log::SetSink(previous);
    auto& lonely = Get<ui::SlidingPan>("Root");
    EXPECT_EQ(lonely.startPos, (Vec2{0, 0}));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Canvas"), std::string::npos);
    // With its start at the centre the panel has nowhere to slide from, so it opens where it
    // stands.
    lonely.OpenPan(nullptr, true);
    game.Advance(0.7f);
    EXPECT_TRUE(lonely.gameObject().activeSelf());
}

}  // namespace
