// Grid placement: cells row by row from the top-left, the grid centred in its rectangle,
// inactive children left out.

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayoutGroup.h"
#include "support/GameHarness.h"

namespace {
using engine::GridConstraint;
using engine::Vec2;

struct GridCase {
    const char* what;
    GridConstraint constraint;
    int constraintCount;
    int children;
    std::vector<Vec2> expected;  // anchored positions of the children's centres
};

// GoogleTest finds this overload by argument type and prints the case's description in place of
// its raw bytes.
void PrintTo(const GridCase& c, std::ostream* out) {
    *out << c.what;
}

// A grid on a 400 x 300 object under a canvas; its children are the test's to add.
engine::GridLayoutGroup& AddGrid(testing_support::GameHarness& game) {
    engine::GameObject& canvas = game.scene().CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& holder = canvas.CreateChild("Grid");
    holder.rectTransform().sizeDelta = {400, 300};
    return holder.AddComponent<engine::GridLayoutGroup>();
}

class GridPlacement : public ::testing::TestWithParam<GridCase> {};

TEST_P(GridPlacement, PlacesCellsRowByRowInACentredGrid) {
    const GridCase& c = GetParam();
    testing_support::GameHarness game{{.registerGameScreens = false}};
    auto& grid = AddGrid(game);
    engine::GameObject& holder = grid.gameObject();
    grid.cellSize = {100, 100};
    grid.spacing = {10, 10};
    grid.constraint = c.constraint;
    grid.constraintCount = c.constraintCount;
    // The odd starting size of 7 x 7 shows that the grid overwrites a child's own size with
    // cellSize.
    for (int i = 0; i < c.children; ++i)
        holder.CreateChild("Cell").rectTransform().sizeDelta = {7, 7};
    game.Frames(1);

    // Both sequences are indexed together below, so a difference in length has to end the test
    // here.
    ASSERT_EQ(holder.childCount(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) {
        SCOPED_TRACE(i);
        const engine::RectTransform& rt = holder.child(i).rectTransform();
        EXPECT_EQ(rt.sizeDelta, (Vec2{100, 100}));
        // Positions count from the parent's top-left corner, which is why the expected y values
        // are negative.
        EXPECT_EQ(rt.anchorMin, (Vec2{0, 1}));
        EXPECT_FLOAT_EQ(rt.anchoredPosition.x, c.expected[i].x);
        EXPECT_FLOAT_EQ(rt.anchoredPosition.y, c.expected[i].y);
    }
}

// Three cells and two gaps are 320 wide, leaving (400 - 320) / 2 = 40 on the left, so the first
// centre is at 90 and the next ones 110 apart. Two rows are 210 high, leaving 45 above: centres at
// -95 and -205.
const std::vector<Vec2> FIVE_IN_THREE_COLUMNS{
    {90, -95}, {200, -95}, {310, -95}, {90, -205}, {200, -205}};

// Five children in two rows need three columns, five halves rounded up. The flexible grid also
// stops at three, as four would take 430 of the 400. With two children in four columns only the
// used 210 is centred: (400 - 210) / 2 + 50 = 145.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridPlacement,
    ::testing::Values(
        GridCase{"three columns", GridConstraint::FixedColumnCount, 3, 5, FIVE_IN_THREE_COLUMNS},
        GridCase{"two rows make three columns", GridConstraint::FixedRowCount, 2, 5,
                 FIVE_IN_THREE_COLUMNS},
        GridCase{"as many columns as fit in 400", GridConstraint::Flexible, 0, 5,
                 FIVE_IN_THREE_COLUMNS},
        GridCase{"fewer children than columns centre as one row",
                 GridConstraint::FixedColumnCount,
                 4,
                 2,
                 {{145, -150}, {255, -150}}},
        GridCase{"one column", GridConstraint::FixedColumnCount, 1, 2, {{200, -95}, {200, -205}}}),
    [](const auto& info) {
        std::string name = info.param.what;
        // GoogleTest accepts only letters, digits and underscores here, so "one column" becomes
        // "one_column". The cast is needed because isalnum is undefined for negative char values.
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(GridLayoutGroup, InactiveChildrenTakeNoCellAndAPivotOffCentreIsRespected) {
    testing_support::GameHarness game{{.registerGameScreens = false}};
    auto& grid = AddGrid(game);
    engine::GameObject& holder = grid.gameObject();
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = 2;
    engine::GameObject& hidden = holder.CreateChild("Hidden");
    // The hidden child comes first, so if it were counted it would take the cell expected for
    // First.
    hidden.SetActive(false);
    engine::GameObject& first = holder.CreateChild("First");
    // With its pivot in the top-left corner, First's position names that corner of its cell and
    // not the centre.
    first.rectTransform().pivot = {0, 1};
    engine::GameObject& second = holder.CreateChild("Second");
    grid.ApplyLayout();

    EXPECT_EQ(hidden.rectTransform().anchoredPosition, (Vec2{0, 0}));
    // Two cells of 100 centred in 400 x 300: the first cell's top-left corner is at (100, -100).
    EXPECT_EQ(first.rectTransform().anchoredPosition, (Vec2{100, -100}));
    // Second keeps the default centre pivot: 100 of margin, 100 for the first cell and half of its
    // own give 250.
    EXPECT_EQ(second.rectTransform().anchoredPosition, (Vec2{250, -150}));
    // The 400 wide grid is centred at 360 on the canvas, so its left edge is at 160 and the cell's
    // centre at 410.
    EXPECT_FLOAT_EQ(second.rectTransform().CanvasCenter().x, 360.0f - 200.0f + 250.0f);
}

TEST(GridLayoutGroup, TheFrameLaysOutAfterTheTweensWithoutAnyRenderer) {
    testing_support::GameHarness game{{.registerGameScreens = false}};  // headless: no renderer
    auto& grid = AddGrid(game);
    engine::GameObject& holder = grid.gameObject();
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = 2;
    engine::GameObject& first = holder.CreateChild("First");
    game.Frames(1);
    // The row is as wide as the one child present, not as the two columns allowed: 150 of margin
    // plus 50.
    EXPECT_EQ(first.rectTransform().anchoredPosition, (Vec2{200, -150}));  // alone, centred

    // A child shown in the middle of the frame takes its cell by the end of that frame.
    engine::GameObject& second = holder.CreateChild("Second");
    game.Frames(1);
    // First moves left from 200 to 150, since the row is now 200 wide and is centred anew.
    EXPECT_EQ(first.rectTransform().anchoredPosition, (Vec2{150, -150}));
    EXPECT_EQ(second.rectTransform().anchoredPosition, (Vec2{250, -150}));
}

// The layout step walks only down to objects with a grid below them; a grid moved from one part
// of the tree to another, or left after a sibling with its own grid is destroyed, is still
// laid out every frame, and one under a destroyed object no longer is.
TEST(GridLayoutGroup, AGridIsLaidOutWhereverItsObjectMoves) {
    testing_support::GameHarness game{{.registerGameScreens = false}};
    auto& grid = AddGrid(game);
    engine::GameObject& holder = grid.gameObject();
    engine::GameObject& canvas = *holder.parent();
    engine::GameObject& cell = holder.CreateChild("Cell");
    engine::GameObject& elsewhere = game.scene().CreateObject("Elsewhere");
    elsewhere.rectTransform().Stretch();
    engine::GameObject& box = elsewhere.CreateChild("Box");
    box.rectTransform().sizeDelta = {400, 300};
    auto& doomedGrid = canvas.CreateChild("Doomed").AddComponent<engine::GridLayoutGroup>();
    doomedGrid.gameObject().CreateChild("Cell");
    game.Frames(1);
    game.scene().Destroy(doomedGrid.gameObject());
    holder.SetParent(&box);
    game.Frames(1);

    cell.rectTransform().anchoredPosition = {0, 0};
    game.Frames(1);
    EXPECT_EQ(cell.rectTransform().anchoredPosition, (Vec2{200, -150}));  // alone, centred

    holder.SetParent(nullptr);  // a root of its own, still laid out
    cell.rectTransform().anchoredPosition = {0, 0};
    game.Frames(1);
    EXPECT_EQ(cell.rectTransform().anchoredPosition, (Vec2{200, -150}));
    EXPECT_FALSE(canvas.hasLayoutBelow());
    EXPECT_FALSE(elsewhere.hasLayoutBelow());
}

}  // namespace
