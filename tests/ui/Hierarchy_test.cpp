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
        stack = &ui::Hierarchy::Instance()->hierarchy;
    }
    std::stack<std::function<void()>>* stack = nullptr;
    std::vector<std::string> calls;
};

TEST_F(HierarchyTest, BackRunsOnlyTheNewestActionAndLeavesItOnTheStack) {
    game.PressBack();  // empty: nothing to run
    stack->push([this] { calls.push_back("older"); });
    stack->push([this] { calls.push_back("newer"); });
    game.PressBack();
    game.PressBack();
    EXPECT_EQ(calls, (std::vector<std::string>{"newer", "newer"}));
    EXPECT_EQ(stack->size(), 2u);
}

TEST_F(HierarchyTest, AnActionThatPopsItselfHandsTheNextBackToTheEntryBelow) {
    stack->push([this] { calls.push_back("older panel"); });
    stack->push([this] {
        calls.push_back("newer panel");
        stack->pop();
    });
    game.PressBack();
    game.PressBack();
    EXPECT_EQ(calls, (std::vector<std::string>{"newer panel", "older panel"}));
    EXPECT_EQ(stack->size(), 1u);
}

TEST_F(HierarchyTest, ASecondStackOnTheScreenRemovesItself) {
    ui::Hierarchy* first = ui::Hierarchy::Instance();
    engine::GameObject& second = Object("Canvas").CreateChild("Second");
    second.AddComponent<ui::Hierarchy>();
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
