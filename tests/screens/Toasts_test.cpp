// A toast never covers what it announces: the explanation bought during a level, the cards of
// the main menu after a language change.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/math/Rect.h"
#include "support/LevelScreenFixture.h"
#include "support/MenuGame.h"

namespace {

// The object's rectangle on the canvas, at its current scale.
engine::Rect OnCanvas(const engine::GameObject& object) {
    const engine::RectTransform& rect = object.rectTransform();
    const engine::Rect local = rect.LocalRect();
    const engine::Affine2D toCanvas = rect.LocalToCanvas();
    const engine::Vec2 a = toCanvas.Apply(local.Min());
    const engine::Vec2 b = toCanvas.Apply(local.Max());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

using ToastOnTheLevel = level_testing::LevelScreenTest;

TEST_F(ToastOnTheLevel, TheExplanationsToastStaysClearOfTheExplanation) {
    Start(0, 0, 0);
    game.Click("Canvas/HelpBar/ExplanationButton");
    game.Advance(0.6f);
    ASSERT_TRUE(Shown("Canvas/Toast"));
    ASSERT_TRUE(Shown("Canvas/ExplanationPan"));
    EXPECT_FALSE(Overlap(OnCanvas(*game.FindObject("Canvas/Toast")),
                         OnCanvas(*game.FindObject("Canvas/ExplanationPan"))));
}

using ToastOnTheMainMenu = menus_testing::MenuGameTest;

TEST_F(ToastOnTheMainMenu, TheLanguageToastStaysClearOfTheModeCards) {
    Boot();
    game.Click("Canvas/OptionsButton");
    game.Advance(0.4f);
    game.Click("Canvas/OptionsPanel/LanguageRow/Chooser/NextButton");
    game.Click("Canvas/OptionsPanel/CloseButton");
    game.Advance(0.4f);
    const engine::GameObject& toast = *game.FindObject("Canvas/Toast");
    ASSERT_GT(toast.rectTransform().localScale.x, 0.9f);
    const engine::GameObject& modes = *game.FindObject("Canvas/Modes");
    for (std::size_t i = 0; i < modes.childCount(); ++i) {
        SCOPED_TRACE(modes.child(i).name());
        EXPECT_FALSE(Overlap(OnCanvas(toast), OnCanvas(modes.child(i))));
    }
}

}  // namespace
