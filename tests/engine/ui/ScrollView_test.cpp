// A list taller than its frame scrolls under the wheel where the pointer is and by pages with
// PageUp and PageDown, never past its ends; one that fits never moves.

#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "engine/input/Input.h"
#include "support/UiScreen.h"

namespace {

constexpr float FRAME_HEIGHT = 500.0f;
constexpr float TOP = 100.0f;

class ScrollViewTest : public ui_testing::UiScreenTest {
protected:
    // Two frames side by side, each with a list of the given height hanging below a header.
    void Build(float leftList, float rightList) {
        Load([leftList, rightList](engine::GameObject& canvas) {
            for (const auto& [name, x, height] :
                 {std::tuple{"Left", -180.0f, leftList}, std::tuple{"Right", 180.0f, rightList}}) {
                engine::GameObject& frame = canvas.CreateChild(name);
                frame.rectTransform().sizeDelta = {300.0f, FRAME_HEIGHT};
                frame.rectTransform().anchoredPosition = {x, 0.0f};
                engine::GameObject& list = frame.CreateChild("List");
                engine::RectTransform& rect = list.rectTransform();
                rect.anchorMin = rect.anchorMax = rect.pivot = {0.5f, 1.0f};
                rect.sizeDelta = {300.0f, height};
                auto& scroll = frame.AddComponent<engine::ScrollView>();
                scroll.content = &rect;
                scroll.top = TOP;
                scroll.bottom = 20.0f;
            }
        });
    }
    engine::ScrollView& View(const char* name) {
        return Get<engine::ScrollView>(std::string("Canvas/") + name);
    }
    float ListY(const char* name) {
        return Object(std::string("Canvas/") + name + "/List").rectTransform().anchoredPosition.y;
    }
    void Wheel(const char* over, float notches) {
        game.runtime().input.TurnWheel(
            Object(std::string("Canvas/") + over).rectTransform().CanvasCenter(), notches);
        game.Frames(1);
    }
};

TEST_F(ScrollViewTest, TheWheelMovesOnlyTheListUnderThePointerAndStopsAtItsEnds) {
    Build(1000.0f, 1000.0f);
    const float overflow = TOP + 1000.0f + 20.0f - FRAME_HEIGHT;
    ASSERT_FLOAT_EQ(View("Left").Overflow(), overflow);
    EXPECT_FLOAT_EQ(ListY("Left"), -TOP);
    Wheel("Left", -2.0f);  // towards the player: further down the list
    EXPECT_FLOAT_EQ(View("Left").offset(), 2.0f * engine::ScrollView::NOTCH);
    EXPECT_FLOAT_EQ(ListY("Left"), 2.0f * engine::ScrollView::NOTCH - TOP);
    EXPECT_FLOAT_EQ(View("Right").offset(), 0.0f);
    Wheel("Left", -100.0f);
    EXPECT_FLOAT_EQ(View("Left").offset(), overflow);
    Wheel("Left", 100.0f);
    EXPECT_FLOAT_EQ(View("Left").offset(), 0.0f);
    // Over neither frame: nothing moves.
    game.runtime().input.TurnWheel({5.0f, 5.0f}, -3.0f);
    game.Frames(1);
    EXPECT_FLOAT_EQ(View("Left").offset(), 0.0f);
    EXPECT_FLOAT_EQ(View("Right").offset(), 0.0f);
}

TEST_F(ScrollViewTest, PagesMoveAShownListByItsRoomAndAListThatFitsStaysPut) {
    Build(1400.0f, 300.0f);
    game.PressKey(engine::Key::PageDown);
    const float page = FRAME_HEIGHT - TOP - 20.0f - engine::ScrollView::NOTCH;
    EXPECT_FLOAT_EQ(View("Left").offset(), page);
    EXPECT_FLOAT_EQ(View("Right").offset(), 0.0f) << "it fits";
    EXPECT_FLOAT_EQ(ListY("Right"), -TOP);
    for (int i = 0; i < 5; ++i) game.PressKey(engine::Key::PageDown);
    EXPECT_FLOAT_EQ(View("Left").offset(), View("Left").Overflow());
    game.PressKey(engine::Key::PageUp);
    EXPECT_FLOAT_EQ(View("Left").offset(), View("Left").Overflow() - page);

    // Hidden, it leaves the keys to the others; shown again, it starts from the top.
    Object("Canvas/Left").SetActive(false);
    game.PressKey(engine::Key::PageUp);
    Object("Canvas/Left").SetActive(true);
    game.Frames(1);
    EXPECT_FLOAT_EQ(View("Left").offset(), 0.0f);
    EXPECT_FLOAT_EQ(ListY("Left"), -TOP);
}

}  // namespace
