// The canvas covers the screen at the scene's canvas size, whatever the window's aspect.

#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "support/GameHarness.h"

namespace {

TEST(Canvas, ItsRectangleIsTheWholeScreenAndFollowsItsSize) {
    testing_support::GameHarness game{{.registerGameScreens = false}};
    engine::GameObject& root = game.scene().CreateObject("Canvas");
    root.rectTransform().sizeDelta = {10, 10};
    auto& canvas = root.AddComponent<engine::Canvas>();
    EXPECT_EQ(root.rectTransform().Size(), (engine::Vec2{720, 1280}));

    game.scene().canvasSize = {720, 1560};  // a 19.5:9 phone
    EXPECT_EQ(canvas.size(), (engine::Vec2{720, 1560}));
    EXPECT_EQ(root.rectTransform().Size(), (engine::Vec2{720, 1560}));
    EXPECT_EQ(root.rectTransform().CanvasCenter(), (engine::Vec2{360, 780}));
}

}  // namespace
