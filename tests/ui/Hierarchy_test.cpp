/*
 * Exercises the stack of back actions that the back button consults. SetUp places one
 * ui::Hierarchy on the screen, and the tests push actions that append their names to `calls`, so
 * the recorded order shows which entry answered. Entries leave through Pop from the top or through
 * Remove by the id that Push returned.
 */
#include "ui/Hierarchy.h"

#include <string>
#include <vector>

#include "support/UiScreen.h"

namespace {

class HierarchyTest : public ui_testing::UiScreenTest {
protected:
    void SetUp() override {
        Load([](engine::GameObject& canvas) {
            canvas.CreateChild("Hierarchy").AddComponent<ui::Hierarchy>();
        });
        stack = ui::Hierarchy::Instance();
    }
    ui::Hierarchy* stack = nullptr;
    std::vector<std::string> calls;
};

// A back press does not pop by itself, so two presses run the same newest action twice and both
// entries remain.
TEST_F(HierarchyTest, BackRunsOnlyTheNewestActionAndLeavesItOnTheStack) {
    game.PressBack();  // empty: nothing to run
    stack->Push([this] { calls.push_back("older"); });
    stack->Push([this] { calls.push_back("newer"); });
    game.PressBack();
    game.PressBack();
    EXPECT_EQ(calls, (std::vector<std::string>{"newer", "newer"}));
    EXPECT_EQ(stack->size(), 2u);
}

TEST_F(HierarchyTest, AnActionThatPopsItselfHandsTheNextBackToTheEntryBelow) {
    stack->Push([this] { calls.push_back("older panel"); });
    stack->Push([this] {
        calls.push_back("newer panel");
        // Popping from inside the running action has to work, since a panel that closes itself
        // does just this.
        stack->Pop();
    });
    game.PressBack();
    game.PressBack();
    EXPECT_EQ(calls, (std::vector<std::string>{"newer panel", "older panel"}));
    EXPECT_EQ(stack->size(), 1u);
}

TEST_F(HierarchyTest, RemovingAnEntryBelowTheTopLeavesTheTopInCharge) {
    const ui::Hierarchy::EntryId base = stack->Push([this] { calls.push_back("base"); });
    const ui::Hierarchy::EntryId panel = stack->Push([this] { calls.push_back("panel"); });
    stack->Push([this] { calls.push_back("top"); });
    EXPECT_TRUE(stack->Remove(panel));
    // An id is used up once its entry is gone, so a second removal reports false and changes
    // nothing.
    EXPECT_FALSE(stack->Remove(panel));
    game.PressBack();
    stack->Pop();
    game.PressBack();
    EXPECT_EQ(calls, (std::vector<std::string>{"top", "base"}));
    EXPECT_TRUE(stack->Remove(base));
    EXPECT_TRUE(stack->empty());
}

TEST_F(HierarchyTest, ASecondStackOnTheScreenRemovesItself) {
    ui::Hierarchy* first = ui::Hierarchy::Instance();
    engine::GameObject& second = Object("Canvas").CreateChild("Second");
    second.AddComponent<ui::Hierarchy>();
    // The duplicate is looked for after a frame has run, which gives its removal time to take
    // effect.
    game.Frames(1);
    EXPECT_EQ(ui::Hierarchy::Instance(), first);
    EXPECT_EQ(game.FindObject("Canvas/Second"), nullptr);
}

TEST_F(HierarchyTest, TheInstanceGoesWithItsScreen) {
    game.scene().RegisterScreen(1, [](engine::Scene& scene) { scene.CreateObject("Empty"); });
    game.LoadScreen(1);
    EXPECT_EQ(ui::Hierarchy::Instance(), nullptr);
}

}  // namespace
