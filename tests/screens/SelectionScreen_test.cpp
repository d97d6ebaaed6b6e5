// A catalogue with more tests in a category than the screen holds: the selection screen's list
// scrolls under the wheel and PageDown until its last test can be tapped, under a header that
// stays on top.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/ScreenIndex.h"
#include "engine/input/Input.h"
#include "engine/platform/Locale.h"
#include "engine/ui/ScrollView.h"
#include "menus/SelectionManager.h"
#include "support/CanvasRect.h"
#include "support/FixtureData.h"
#include "support/GameHarness.h"

namespace {

constexpr int LONG_CATEGORY = 2;
constexpr int TESTS = 9;

// The packaged data with category 2 grown to nine tests, copies of its first.
class LongListData {
public:
    LongListData() {
        fixtures::LinkAllBut(TAVRIN_DATA_DIR, dir.path(), {"catalogue.json"});
        fixtures::Json catalogue = fixtures::Json::parse(
            fixtures::ReadFile(std::string(TAVRIN_DATA_DIR) + "/catalogue.json"));
        fixtures::Json& tests = catalogue["tests"][LONG_CATEGORY]["testItemData"];
        while (tests.size() < TESTS) tests.push_back(tests[0]);
        fixtures::WriteFile(dir.File("catalogue.json"), catalogue.dump(1));
    }
    const std::string& path() const { return dir.path(); }

private:
    testing_support::TempDir dir;
};

class LongSelectionList : public ::testing::Test {
public:
    ~LongSelectionList() override { engine::Locale::Override(""); }

protected:
    void SetUp() override {
        engine::Locale::Override("en");
        game.BootToMainMenu();
        game.LoadScreen(core::SELECTION);
        game.Advance(0.5f);
        game.Click("Canvas/Categories/List/Category" + std::to_string(LONG_CATEGORY));
        game.Advance(0.8f);
    }

    // The lowest edge of an object on the canvas (0 is the bottom of the screen).
    float Bottom(const std::string& path) {
        return testing_support::OnCanvas(*game.FindObject(path)).y;
    }

    LongListData data;
    testing_support::GameHarness game{{.dataDir = data.path()}};
};

TEST_F(LongSelectionList, TheWheelAndPageDownBringTheLastTestIntoReachUnderTheHeader) {
    const std::string last = "Canvas/Tests/Items/Test" + std::to_string(TESTS - 1);
    auto& list = *game.Find<engine::ScrollView>("Canvas/Tests");
    ASSERT_GT(list.Overflow(), 0.0f);
    EXPECT_LT(Bottom(last), 0.0f) << "below the screen at first";

    game.runtime().input.TurnWheel(
        game.FindObject("Canvas/Tests/Items/Test1")->rectTransform().CanvasCenter(), -1.0f);
    game.Frames(1);
    EXPECT_FLOAT_EQ(list.offset(), engine::ScrollView::NOTCH);
    game.PressKey(engine::Key::PageDown);
    game.PressKey(engine::Key::PageDown);
    EXPECT_FLOAT_EQ(list.offset(), list.Overflow());
    EXPECT_GT(Bottom(last), 0.0f);
    // The first test has passed under the header, which takes a tap there itself.
    const engine::Rect header = testing_support::OnCanvas(*game.FindObject("Canvas/Tests/Header"));
    EXPECT_GT(Bottom("Canvas/Tests/Items/Test0"), header.y);
    EXPECT_EQ(game.FindObject("Canvas/Tests")
                  ->child(game.FindObject("Canvas/Tests")->childCount() - 1)
                  .name(),
              "Header");

    game.Click(last);
    game.Advance(0.8f);
    EXPECT_TRUE(game.IsActive("Canvas/Levels"));
    EXPECT_EQ(menus::SelectionManager::clickedTestIndex, TESTS - 1);
    // Back on the tests, the list starts again from the top.
    game.PressBack();
    game.Advance(0.8f);
    EXPECT_FLOAT_EQ(list.offset(), 0.0f);
}

}  // namespace
