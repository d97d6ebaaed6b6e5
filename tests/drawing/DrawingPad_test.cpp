// The drawing pad on the real level screen: strokes made by pointer presses and moves, the tools
// tapped through the hit test, the colours, leaving and coming back, and the back key.

#include <gtest/gtest.h>

#include <functional>
#include <stack>
#include <string>
#include <vector>

#include "drawing/DrawDisplayer.h"
#include "drawing/Drawer.h"
#include "engine/ui/Image.h"
#include "engine/ui/TrailRenderer.h"
#include "screens/LevelLayout.h"
#include "screens/Theme.h"
#include "support/CanvasRect.h"
#include "support/LevelScreenFixture.h"
#include "ui/Hierarchy.h"

namespace {

using engine::Vec2;

constexpr const char* PENCIL = "Canvas/PencilButton";
constexpr const char* TOOLS = "Canvas/DrawingPad/Tools/";
constexpr float TOOLS_GROWN = 0.5f;    // the tools have grown in
constexpr float BACKDROP_GONE = 0.8f;  // the dimming has faded and lets touches through again
// Half of a 720 by 1280 canvas. A press at (200, 900) becomes the stroke point (-160, 260).
constexpr Vec2 CENTRE{360, 640};       // of the canvas: strokes count from it
// Written out instead of read from the drawer's palette, so the test on colour four notices a
// changed order.
constexpr engine::Color PURPLE{0x9C, 0x27, 0xB0, 0xFF};

// Runs the pad on a real level: opens it through the pencil, draws with the runtime's pointer
// input and reads the strokes from the drawer's `trails`.
class DrawingPadTest : public level_testing::LevelScreenTest {
protected:
    // A level on screen with the pad open and its tools grown.
    void OpenPad() {
        Start(1, 0, 0);
        // Counted before the pad opens, so that the pad's own back-key entry shows as one more.
        levelEntries = Hierarchy().size();
        game.Click(PENCIL);
        game.Advance(TOOLS_GROWN);
    }

    drawing::DrawDisplayer& Pad() {
        return *game.Find<drawing::DrawDisplayer>("Canvas/DrawingPad");
    }
    drawing::Drawer& Drawer() { return *game.Find<drawing::Drawer>("Canvas/DrawingPad/Drawer"); }
    ui::Hierarchy& Hierarchy() { return *ui::Hierarchy::Instance(); }

    // A press at `from`, moves over `frames` frames to `to`, and a release there.
    void Drag(Vec2 from, Vec2 to, int frames = 12) {
        engine::Input& input = game.runtime().input;
        input.PointerDown(from);
        game.Frames(1);
        // The last step has i equal to `frames`, so the final move lands on `to`: from x 100 to
        // 400 in 12 frames, each move is 25 long. With 0 frames the loop is skipped and the drag
        // becomes a tap.
        for (int i = 1; i <= frames; ++i) {
            input.PointerMove(
                engine::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
            game.Frames(1);
        }
        input.PointerUp(to);
        game.Frames(1);
    }
    // Canvas points of the question area, well away from the tools.
    static Vec2 At(float x, float y) { return {x, y}; }

    std::size_t levelEntries = 0;
};

TEST_F(DrawingPadTest, APencilTapSwapsTheLevelsControlsForToolsThatLeaveTheQuestionInFullView) {
    OpenPad();
    EXPECT_TRUE(Pad().IsInDrawMode());
    EXPECT_EQ(game.FindObject("Canvas/TopBar/PauseBtn")->rectTransform().localScale.x, 0.0f);
    EXPECT_EQ(game.FindObject("Canvas/HelpBar")->rectTransform().localScale.x, 0.0f);
    EXPECT_FALSE(Shown(PENCIL));
    // The question is neither covered nor dimmed; the backdrop only keeps taps from the answers.
    const engine::Vec2 canvas = game.scene().canvasSize;
    const screens::level_layout::Box area = screens::level_layout::QuestionArea(canvas.x, canvas.y);
    const engine::Rect question{area.left, area.bottom, area.width, area.height};
    for (const char* tool : {"Tray", "Color0", "Color5", "Color6", "Color11", "EraseBackButton",
                             "EraseAllButton", "ExitButton"}) {
        SCOPED_TRACE(tool);
        const engine::GameObject& object = *game.FindObject(std::string(TOOLS) + tool);
        EXPECT_TRUE(Shown(std::string(TOOLS) + tool));
        EXPECT_FALSE(testing_support::Overlap(testing_support::OnCanvas(object), question));
        for (const engine::GameObject* item : Level().questionItemObjects) {
            // Inactive items are not on screen, so a tool may lie over their place.
            if (!item->activeInHierarchy()) continue;
            EXPECT_FALSE(testing_support::Overlap(testing_support::OnCanvas(object),
                                                  testing_support::OnCanvas(*item)));
        }
    }
    // Alpha 0 leaves the question undimmed, while the raycast target still catches taps meant for
    // the answers below.
    const auto& backdrop = *game.Find<engine::Image>("Canvas/DrawingPad/Backdrop");
    EXPECT_EQ(backdrop.color.a, 0);
    EXPECT_TRUE(backdrop.raycastTarget);
}

TEST_F(DrawingPadTest, ATapLeavesAShortDotWhereThePointerWas) {
    OpenPad();
    Drag(At(200, 900), At(200, 900), 0);
    ASSERT_EQ(Drawer().trails.size(), 1u);
    const std::vector<Vec2>& points = Drawer().trails[0]->points();
    // A press that never moved still needs a second point a little off the first: two equal points
    // would make a line without length.
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], At(200, 900) - CENTRE);
    EXPECT_GT((points[1] - points[0]).Length(), 0.0f);
}

TEST_F(DrawingPadTest, TheFirstStrokeBeforeAnyColourIsChosenReadsOnTheLevelAndItsCards) {
    OpenPad();
    Drag(At(100, 800), At(400, 850));
    ASSERT_FALSE(Drawer().trails.empty());
    const engine::Color ink = Drawer().trails.back()->color;
    EXPECT_EQ(ink, Drawer().colors[0]);
    // The ink has to stand out on two grounds, since a stroke can cross both the level's
    // background and the cards on it.
    const engine::Color background = game.Find<engine::Image>("Canvas/Background")->color;
    EXPECT_GE(engine::Color::ContrastRatio(ink, background), 4.5);
    EXPECT_GE(engine::Color::ContrastRatio(ink, theme::SURFACE), 4.5);
}

TEST_F(DrawingPadTest, ADragOfManyFramesIsOneStrokeInTheColourChosenBeforeItBegan) {
    OpenPad();
    game.Click(std::string(TOOLS) + "Color2");
    // Counted after the colour tap, because a tap on a tool is a press on the pad too and may
    // leave a dot of its own.
    const std::size_t before = Drawer().trails.size();
    engine::Input& input = game.runtime().input;
    input.PointerDown(At(100, 800));
    game.Frames(1);
    for (int i = 1; i <= 20; ++i) {
        // Twenty moves of 20 each run from x 120 to 500; the colour changes at x 300, halfway
        // along.
        input.PointerMove(At(100.0f + 20.0f * static_cast<float>(i), 800));
        // A change mid-stroke is for the next one (chosen by hand: the one pointer is drawing).
        if (i == 10) Drawer().SelectColor(6);
        game.Frames(1);
    }
    input.PointerUp(At(500, 800));
    game.Frames(1);
    ASSERT_EQ(Drawer().trails.size(), before + 1);
    const engine::TrailRenderer& stroke = *Drawer().trails.back();
    EXPECT_EQ(stroke.color, Drawer().colors[2]);
    // One point for the press and one for each of the 20 moves; the release at the last spot adds
    // none.
    EXPECT_EQ(stroke.points().size(), 21u);
    EXPECT_EQ(stroke.points().back(), At(500, 800) - CENTRE);
}

TEST_F(DrawingPadTest, EraseBackTakesThePressesOwnDotAndTheLastStroke) {
    OpenPad();
    Drag(At(100, 1000), At(300, 1000));
    Drag(At(100, 900), At(300, 900));
    Drag(At(100, 800), At(300, 800));
    // The pointers are kept, not just the count, to show that the older strokes survive and the
    // newest is the one that goes.
    const std::vector<engine::TrailRenderer*> firstTwo{Drawer().trails[0], Drawer().trails[1]};
    // The tap on the button adds a dot as the fourth trail, and then one erase takes both that dot
    // and the third stroke.
    game.Click(std::string(TOOLS) + "EraseBackButton");
    EXPECT_EQ(Drawer().trails, firstTwo);

    game.Click(std::string(TOOLS) + "EraseAllButton");
    EXPECT_TRUE(Drawer().trails.empty());
    // The list is empty at once, but the stroke objects are given a frame to leave the drawer.
    game.Frames(1);
    EXPECT_EQ(game.FindObject("Canvas/DrawingPad/Drawer")->childCount(), 0u);
}

TEST_F(DrawingPadTest, AfterAColourChoiceOrAVisitEraseBackStillTakesTheLastStrokeDrawn) {
    OpenPad();
    Drag(At(100, 1000), At(300, 1000));
    engine::TrailRenderer* first = Drawer().trails[0];
    Drag(At(100, 900), At(300, 900));
    // The colour tap comes between the stroke and the erase; any dot it leaves must not be what
    // the erase takes.
    game.Click(std::string(TOOLS) + "Color3");
    game.Click(std::string(TOOLS) + "EraseBackButton");
    EXPECT_EQ(Drawer().trails, std::vector<engine::TrailRenderer*>{first});

    game.Click(std::string(TOOLS) + "ExitButton");
    // Until the backdrop has faded it catches taps, and the pencil could not be reached.
    game.Advance(BACKDROP_GONE);
    game.Click(PENCIL);
    game.Advance(TOOLS_GROWN);
    game.Click(std::string(TOOLS) + "EraseBackButton");
    EXPECT_TRUE(Drawer().trails.empty());
}

TEST_F(DrawingPadTest, ColourFourIsPurpleAndARingMarksItInsteadOfThePreviousOne) {
    OpenPad();
    // The ring of the chosen colour is grown in; the swatches keep their size.
    auto mark = [&](const char* name) {
        return game.FindObject(std::string(TOOLS) + name + "/Mark")->rectTransform().localScale.x;
    };
    auto swatch = [&](const char* name) {
        return game.FindObject(std::string(TOOLS) + name + "/Rim")->rectTransform().localScale.x;
    };
    EXPECT_FLOAT_EQ(mark("Color0"), 1.0f) << "the first colour, chosen from the start";
    EXPECT_FLOAT_EQ(mark("Color4"), 0.0f);
    game.Click(std::string(TOOLS) + "Color4");
    // Gives the rings time to finish growing and shrinking before their scale is compared.
    game.Advance(0.3f);
    EXPECT_FLOAT_EQ(mark("Color4"), 1.0f);
    EXPECT_FLOAT_EQ(mark("Color0"), 0.0f);
    game.Click(std::string(TOOLS) + "Color6");
    game.Advance(0.3f);
    EXPECT_FLOAT_EQ(mark("Color4"), 0.0f);
    EXPECT_FLOAT_EQ(mark("Color6"), 1.0f);
    for (const char* colour : {"Color0", "Color4", "Color6"}) EXPECT_FLOAT_EQ(swatch(colour), 1.0f);

    game.Click(std::string(TOOLS) + "Color4");
    Drag(At(100, 900), At(400, 950));
    EXPECT_EQ(Drawer().trails.back()->color, PURPLE);
}

TEST_F(DrawingPadTest, StrokesAndTheColourComeBackWithThePadAfterLeavingIt) {
    OpenPad();
    game.Click(std::string(TOOLS) + "Color3");
    Drag(At(100, 900), At(400, 950));
    // The same trail object is followed through leaving and coming back: it is hidden with the
    // pad, not destroyed and drawn again.
    const engine::TrailRenderer* stroke = Drawer().trails.back();
    game.Click(std::string(TOOLS) + "ExitButton");
    game.Advance(BACKDROP_GONE);
    EXPECT_FALSE(Pad().IsInDrawMode());
    EXPECT_FALSE(stroke->gameObject().activeInHierarchy());
    EXPECT_TRUE(Shown(PENCIL));
    EXPECT_FALSE(Shown(std::string(TOOLS) + "Color0"));
    EXPECT_EQ(game.FindObject("Canvas/HelpBar")->rectTransform().localScale.x, 1.0f);

    game.Click(PENCIL);
    game.Advance(TOOLS_GROWN);
    EXPECT_TRUE(stroke->gameObject().activeInHierarchy());
    EXPECT_EQ(stroke->color, Drawer().colors[3]);
    EXPECT_EQ(Drawer().currentColor, Drawer().colors[3]);
    EXPECT_FLOAT_EQ(Drawer().colorMarks[3]->localScale.x, drawing::Drawer::SELECTED_SCALE);
}

TEST_F(DrawingPadTest, TheBackKeyLeavesThePadOnceItIsBound) {
    OpenPad();  // 0.5 s: past the binding
    // The pad's binding has added one entry to the level's; the back key must remove that one
    // alone.
    EXPECT_EQ(Hierarchy().size(), levelEntries + 1);
    game.PressBack();
    EXPECT_FALSE(Pad().IsInDrawMode());
    EXPECT_EQ(Hierarchy().size(), levelEntries);
}

TEST_F(DrawingPadTest, LeavingBeforeTheBindingKeepsTheLevelsEntryAndBindsNothingLater) {
    Start(1, 0, 0);
    // OpenPad would wait past the binding, so this test opens the pad itself and takes its own
    // count.
    const std::size_t entries = Hierarchy().size();
    game.Click(PENCIL);
    game.Advance(0.3f);  // the way out has grown enough to be tapped
    game.Click(std::string(TOOLS) + "ExitButton");
    EXPECT_FALSE(Pad().IsInDrawMode());
    EXPECT_EQ(Hierarchy().size(), entries);
    // Runs past the moment the binding was due; an unchanged count shows that leaving cancelled
    // it.
    game.Advance(1.0f);
    EXPECT_EQ(Hierarchy().size(), entries);
}

TEST_F(DrawingPadTest, TheClockRunsUnderThePadAndALevelEndingClosesIt) {
    OpenPad();
    const float left = Level().timeRemaining;
    game.Advance(1.0f);
    // A second has passed; the tenth of slack allows for frame steps.
    EXPECT_LT(Level().timeRemaining, left - 0.9f);

    // The pad covers the answers: the clock runs out under it until the hearts are gone.
    for (int miss = 0; miss < 3; ++miss) {
        // Sets the clock just short of zero, so each round costs a heart without playing out the
        // full time; the wait lets one miss finish before the next.
        Level().timeRemaining = 0.05f;
        game.Advance(ICON + GROWN);
    }
    game.Advance(1.0f);
    EXPECT_FALSE(Pad().IsInDrawMode());
    EXPECT_EQ(Hierarchy().size(), levelEntries + 1) << "the level's entry and the results panel's";
}

}  // namespace
