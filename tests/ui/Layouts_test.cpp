/*
 * Checks where three layout components place and size the children of a box. Each test builds a
 * fresh box, sets the component's fields, runs the layout by hand and compares the children's
 * anchored positions with worked numbers. The children are anchored at the top left, so x grows to
 * the right from the box's left edge and y is negative going down from its top edge. The positions
 * are those of the children's centres.
 */
#include <string>
#include <vector>

#include "support/UiScreen.h"
#include "ui/GridLayout.h"
#include "ui/HorizontalLayout.h"
#include "ui/VerticalLayout.h"

namespace {

using engine::Vec2;

// A layout rectangle of the given size with `count` children anchored top-left.
class LayoutsTest : public ui_testing::UiScreenTest {
protected:
    // Loads the screen anew on each call, so a test that loops over cases must use the box
    // returned last.
    engine::GameObject& Box(Vec2 size, int count) {
        Load([size, count](engine::GameObject& canvas) {
            engine::GameObject& box = canvas.CreateChild("Box");
            box.rectTransform().sizeDelta = size;
            for (int i = 0; i < count; ++i) {
                engine::RectTransform& child =
                    box.CreateChild("Child" + std::to_string(i)).rectTransform();
                child.SetAnchors({0, 1}, {0, 1});
            }
        });
        return Object("Canvas/Box");
    }
    // Inactive children are included, which the grid test relies on when it counts positions.
    std::vector<engine::RectTransform*> Children(engine::GameObject& box) {
        std::vector<engine::RectTransform*> out;
        ui::GridLayout::GetFirstChildren(box, out);
        return out;
    }
    static std::vector<Vec2> Positions(const std::vector<engine::RectTransform*>& rects) {
        std::vector<Vec2> out;
        out.reserve(rects.size());
        for (const engine::RectTransform* r : rects) out.push_back(r->anchoredPosition);
        return out;
    }
};

void ExpectPositions(const std::vector<Vec2>& actual, const std::vector<Vec2>& expected) {
    // Stops here on a size mismatch, as the loop indexes `actual` by the length of `expected`.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("child " + std::to_string(i));
        EXPECT_NEAR(actual[i].x, expected[i].x, 0.01f);
        EXPECT_NEAR(actual[i].y, expected[i].y, 0.01f);
    }
}

TEST_F(LayoutsTest, GridCentresRowsOfCellsAndStartsAShortLastRowAtTheLeft) {
    struct Case {
        const char* name;
        int children;
        int columns;
        std::vector<Vec2> expected;
    };
    // In the first case three cells and two gaps take 320 of the 400, leaving 40 on each side, so
    // the first centre is at 90 and the next at 200. Two rows take 210 of the 300, leaving 45
    // above, so their centres are at -95 and -205. In the second case the row is 430 wide and
    // sticks out by 15 on each side, which puts its first centre at 35.
    const Case cases[] = {
        {"five in three columns",
         5,
         3,
         {{90, -95}, {200, -95}, {310, -95}, {90, -205}, {200, -205}}},
        {"no column limit: one centred row",
         4,
         0,
         {{35, -150}, {145, -150}, {255, -150}, {365, -150}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject& box = Box({400, 300}, c.children);
        auto& grid = box.AddComponent<ui::GridLayout>();
        grid.cellSize = {100, 100};
        grid.spacing = 10;
        grid.constraintColumnCount = c.columns;
        box.child(1).SetActive(false);  // inactive children are laid out too
        grid.RefreshLayout();
        const auto children = Children(box);
        ExpectPositions(Positions(children), c.expected);
        for (const engine::RectTransform* child : children) {
            EXPECT_EQ(child->sizeDelta, (Vec2{100, 100}));
            EXPECT_EQ(child->anchorMin, (Vec2{0, 1}));
        }
    }
}

TEST_F(LayoutsTest, AnEmptyGridDoesNothing) {
    engine::GameObject& box = Box({400, 300}, 0);
    box.AddComponent<ui::GridLayout>().RefreshLayout();
    EXPECT_EQ(box.childCount(), 0u);
}

TEST_F(LayoutsTest, HorizontalSpreadsEqualChildrenOnTheCentreLine) {
    engine::GameObject& box = Box({600, 200}, 3);
    auto& row = box.AddComponent<ui::HorizontalLayout>();
    row.childs = Children(box);
    row.width = 100;
    row.AlignHorizontally();
    EXPECT_NEAR(row.spacing, 49.667f, 0.001f);
    // Neighbours are one width and one spacing apart, 149.667, and y is half the height of 200.
    ExpectPositions(Positions(row.childs), {{151, -100}, {300.667f, -100}, {450.333f, -100}});
}

TEST_F(LayoutsTest, HorizontalForgetsChildrenThatWereInactiveForGood) {
    engine::GameObject& box = Box({600, 200}, 4);
    auto& row = box.AddComponent<ui::HorizontalLayout>();
    row.childs = Children(box);
    box.child(1).SetActive(false);
    box.child(2).SetActive(false);
    row.AlignHorizontally();
    // The first alignment has already dropped children 1 and 2 from `childs`, so waking child 1
    // does not bring it back.
    box.child(1).SetActive(true);
    row.AlignHorizontally();
    ASSERT_EQ(row.childs.size(), 2u);
    EXPECT_EQ(&row.childs[0]->gameObject(), &box.child(0));
    EXPECT_EQ(&row.childs[1]->gameObject(), &box.child(3));
}

TEST_F(LayoutsTest, VerticalFillsTheHeightWithTheActiveRows) {
    engine::GameObject& box = Box({300, 500}, 4);
    auto& column = box.AddComponent<ui::VerticalLayout>();
    column.childs = Children(box);
    column.fitInParent = true;
    column.spacing = 10;
    column.horizontalMargin = 20;
    column.AllignVertically();
    EXPECT_EQ(column.childsCount, 4);
    // The spacing also applies above the first and below the last row: 500 less five gaps of 10,
    // shared by four rows, gives 112.5 each. The first centre is 10 + 56.25 below the top, and
    // each next one 122.5 lower.
    ExpectPositions(Positions(column.childs),
                    {{150, -66.25f}, {150, -188.75f}, {150, -311.25f}, {150, -433.75f}});
    // The width is 300 less a margin of 20 on both sides.
    EXPECT_EQ(column.childs[0]->sizeDelta, (Vec2{260, 112.5f}));
}

TEST_F(LayoutsTest, VerticalGivesInactiveRowsNoRoomAndLeavesThemAlone) {
    engine::GameObject& box = Box({300, 500}, 3);
    auto& column = box.AddComponent<ui::VerticalLayout>();
    column.childs = Children(box);
    column.height = 80;
    column.spacing = 10;
    // A position that no layout would give, so that any move of the inactive row shows.
    box.child(1).rectTransform().anchoredPosition = {7, 7};
    box.child(1).SetActive(false);
    column.AllignVertically();
    EXPECT_EQ(column.childsCount, 2);
    // The active rows close up: 10 + 40 gives -50, and one row and gap of 90 further gives -140.
    // The inactive row stays in `childs` but is not counted in `childsCount`.
    ExpectPositions(Positions(column.childs), {{150, -50}, {7, 7}, {150, -140}});
}

}  // namespace
