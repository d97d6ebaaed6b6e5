/*
 * Checks how pointer input becomes clicks, touches and mouse state. The fixture builds a screen
 * with one button, and the tests queue pointer events on the runtime's input and run frames so
 * that the game handles them. A file-wide counter records the clicks. Other tests ask
 * FindClickTarget why an object cannot be clicked, or follow one touch and the back key frame by
 * frame.
 */
#include <gtest/gtest.h>

#include "engine/app/ClickTarget.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "support/GameHarness.h"

using testing_support::GameHarness;

namespace {

int clicks = 0;

// A 200x100 button in the middle of the canvas, and a cover that can be shown over it.
void BuildButtonScreen(engine::Scene& scene) {
    auto& canvas = scene.CreateObject("Canvas");
    canvas.rectTransform().Stretch();
    auto& button = canvas.CreateChild("Button");
    button.rectTransform().sizeDelta = {200, 100};
    button.AddComponent<engine::Graphic>();
    button.AddComponent<engine::Button>().AddListener([] { ++clicks; });
    auto& label = button.CreateChild("Label");
    // The label lies on top of the button and would take the press itself if it were a raycast
    // target.
    label.AddComponent<engine::Graphic>().raycastTarget = false;
    auto& cover = canvas.CreateChild("Cover");
    cover.rectTransform().Stretch();
    cover.AddComponent<engine::Graphic>();
    // Hidden at first; once active it fills the canvas and takes presses meant for the button.
    cover.SetActive(false);
}

class PointerDispatchTest : public ::testing::Test {
protected:
    void SetUp() override {
        clicks = 0;
        game.scene().RegisterScreen(0, BuildButtonScreen);
        game.LoadScreen(0);
    }
    // Down and up are given a frame each, so the game sees a press and then a release rather than
    // both at once.
    void PressAt(engine::Vec2 down, engine::Vec2 up) {
        game.runtime().input.PointerDown(down);
        game.Frames(1);
        game.runtime().input.PointerUp(up);
        game.Frames(1);
    }
    GameHarness game{{.registerGameScreens = false}};
    // The middle of a 720x1280 canvas. The button reaches from 260 to 460 across and from 590 to
    // 690 down.
    const engine::Vec2 centre{360, 640};
};

TEST_F(PointerDispatchTest, APressAndReleaseOnTheButtonClicksItOnce) {
    game.Click("Canvas/Button");
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerDispatchTest, AReleaseAwayFromThePressedButtonIsNoClick) {
    // The press lands on the button but the release at (10, 10) is far outside it.
    PressAt(centre, {10, 10});
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerDispatchTest, WhatCannotBeHitIsNotClicked) {
    struct Case {
        const char* name;
        void (*arrange)(engine::Scene&);
    };
    const Case cases[] = {
        {"covered by a raycast target",
         [](engine::Scene& s) { s.Find("Canvas/Cover")->SetActive(true); }},
        {"scaled to nothing",
         [](engine::Scene& s) {
             s.Find("Canvas/Button")->rectTransform().localScale = {0, 0};
         }},
        {"inactive", [](engine::Scene& s) { s.Find("Canvas/Button")->SetActive(false); }},
        {"not interactable",
         [](engine::Scene& s) {
             s.Find("Canvas/Button")->GetComponent<engine::Button>()->interactable = false;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading the screen again undoes what the case before changed; otherwise a cover left
        // active would hide the effect of the later cases.
        game.LoadScreen(0);
        clicks = 0;
        c.arrange(game.scene());
        PressAt(centre, centre);
        EXPECT_EQ(clicks, 0);
    }
}

TEST_F(PointerDispatchTest, ScriptedClicksExplainWhyAnObjectCannotBeClicked) {
    EXPECT_EQ(engine::FindClickTarget(game.runtime(), "Canvas/Missing").error,
              "no object at that path");
    game.FindObject("Canvas/Cover")->SetActive(true);
    EXPECT_EQ(engine::FindClickTarget(game.runtime(), "Canvas/Button").error,
              "covered at its centre by Canvas/Cover");
    // The cover is still active here, so the answer shows that an inactive object is reported
    // ahead of a covered one.
    game.FindObject("Canvas/Button")->SetActive(false);
    EXPECT_EQ(engine::FindClickTarget(game.runtime(), "Canvas/Button").error,
              "the object is inactive");
}

TEST_F(PointerDispatchTest, TheMouseStandsForTheFirstTouchThroughItsPhases) {
    auto& input = game.runtime().input;
    input.PointerDown(centre);
    game.Frames(1);
    ASSERT_EQ(engine::Input::touchCount(), 1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Began);
    EXPECT_TRUE(engine::Input::GetMouseButtonDown(0));
    // No event comes in this frame, so the touch goes from Began to Stationary and the button
    // counts as held, no longer as just pressed.
    game.Frames(1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Stationary);
    EXPECT_TRUE(engine::Input::GetMouseButton(0));
    EXPECT_FALSE(engine::Input::GetMouseButtonDown(0));
    input.PointerMove({370, 650});
    game.Frames(1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Moved);
    EXPECT_EQ(engine::Input::mousePosition(), (engine::Vec2{370, 650}));
    input.PointerUp({370, 650});
    // The touch can still be read in the frame of its release, with the phase Ended, and is gone
    // one frame later.
    game.Frames(1);
    EXPECT_EQ(engine::Input::GetTouch(0).phase, engine::TouchPhase::Ended);
    EXPECT_TRUE(engine::Input::GetMouseButtonUp(0));
    game.Frames(1);
    EXPECT_EQ(engine::Input::touchCount(), 0);
}

TEST_F(PointerDispatchTest, TheBackKeyIsDownForExactlyOneFrame) {
    game.runtime().input.PressBack();
    game.Frames(1);
    EXPECT_TRUE(engine::Input::GetBackKeyDown());
    game.Frames(1);
    EXPECT_FALSE(engine::Input::GetBackKeyDown());
}

}  // namespace
