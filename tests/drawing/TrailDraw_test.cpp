// The stand-alone follower: it moves to the pointer only while the button is held (or the first
// touch moves), and leaves a line behind when it has a trail.

#include <gtest/gtest.h>

#include "drawing/TrailDraw.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TrailRenderer.h"
#include "support/GameHarness.h"

namespace {

using engine::Vec2;

TEST(TrailDraw, FollowsThePointerWhileItIsHeldAndLeavesItsLine) {
    // The game's own screens are left out so that number 0 is free for the small screen built
    // below.
    testing_support::GameHarness game{{.registerGameScreens = false}};
    game.scene().RegisterScreen(0, [](engine::Scene& scene) {
        engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.AddComponent<engine::Canvas>();
        canvas.rectTransform().Stretch();
        engine::GameObject& pen = canvas.CreateChild("Pen");
        pen.AddComponent<engine::TrailRenderer>();
        pen.AddComponent<drawing::TrailDraw>();
    });
    game.LoadScreen(0);
    auto& trail = *game.Find<engine::TrailRenderer>("Canvas/Pen");
    engine::Input& input = game.runtime().input;
    // Pointer positions count from the canvas corner, trail points from its centre, so half the
    // canvas size is subtracted in the comparisons.
    const Vec2 centre = game.scene().canvasSize * 0.5f;

    input.PointerMove({100, 100});
    game.Frames(1);
    EXPECT_TRUE(trail.points().empty()) << "a pointer passing over, not held";

    input.PointerDown({100, 100});
    game.Frames(1);
    input.PointerMove({300, 500});
    game.Frames(1);
    input.PointerUp({300, 500});
    game.Frames(1);
    // A move after the release: it must neither add a point nor pull the pen along, so both the
    // line and the pen are expected to end at (300, 500).
    input.PointerMove({600, 600});
    game.Frames(1);
    // One point from the press and one from the held move. The release at the same place adds
    // none.
    ASSERT_EQ(trail.points().size(), 2u);
    EXPECT_EQ(trail.points()[0], (Vec2{100, 100} - centre));
    EXPECT_EQ(trail.points()[1], (Vec2{300, 500} - centre));
    EXPECT_EQ(trail.gameObject().rectTransform().anchoredPosition, (Vec2{300, 500} - centre));
}

}  // namespace
