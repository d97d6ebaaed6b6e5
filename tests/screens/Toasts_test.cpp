// A toast never covers what it announces: the explanation bought during a level, the cards of
// the main menu after a language change.

#include <gtest/gtest.h>

#include <string>

#include "support/CanvasRect.h"
#include "support/LevelScreenFixture.h"
#include "support/MenuGame.h"

namespace {

using testing_support::OnCanvas;
using testing_support::Overlap;

using ToastOnTheLevel = level_testing::LevelScreenTest;

TEST_F(ToastOnTheLevel, TheExplanationsToastStaysClearOfTheExplanation) {
    Start(0, 0, 0);
    game.Click("Canvas/HelpBar/ExplanationButton");
    game.Advance(0.6f);
    // Both must be up at the same moment, or the overlap check would prove nothing.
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
    // Changing the language raises the toast; the options panel is then closed so that the mode
    // cards are in view.
    game.Click("Canvas/OptionsPanel/LanguageRow/Chooser/NextButton");
    game.Click("Canvas/OptionsPanel/CloseButton");
    game.Advance(0.4f);
    const engine::GameObject& toast = *game.FindObject("Canvas/Toast");
    // OnCanvas measures at the current scale, so a toast still popping in would be too small to
    // overlap anything and the test would pass for nothing.
    ASSERT_GT(toast.rectTransform().localScale.x, 0.9f);
    const engine::GameObject& modes = *game.FindObject("Canvas/Modes");
    // Checks the cards one by one, so a failure names the card that is covered.
    for (std::size_t i = 0; i < modes.childCount(); ++i) {
        SCOPED_TRACE(modes.child(i).name());
        EXPECT_FALSE(Overlap(OnCanvas(toast), OnCanvas(modes.child(i))));
    }
}

}  // namespace
