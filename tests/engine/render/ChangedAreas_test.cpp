// Which places of a frame are drawn again: the draw lists of two frames compared polygon by
// polygon, and the boxes of what changed kept apart or merged.

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/ChangedAreas.h"
#include "engine/render/DrawList.h"

namespace {
using engine::ChangedAreas;
using engine::DrawList;

constexpr SDL_Rect SCREEN{0, 0, 450, 800};

// A plain square of `size` pixels with its top-left corner at (x, y).
void Square(DrawList& list, float x, float y, float size = 10.0f) {
    const SDL_Color white{255, 255, 255, 255};
    const SDL_Vertex corners[4] = {{{x, y}, white, {0, 0}},
                                   {{x + size, y}, white, {0, 0}},
                                   {{x + size, y + size}, white, {0, 0}},
                                   {{x, y + size}, white, {0, 0}}};
    list.AddPolygon(nullptr, true, corners, 4);
}

struct Frames {
    DrawList before, after;
    ChangedAreas areas;
    // The rectangles drawn again when `after` follows `before` on screen.
    std::vector<SDL_Rect> Changed() {
        areas.Clear();
        after.AddChangedAreas(before, areas);
        areas.ClipTo(SCREEN);
        std::vector<SDL_Rect> rects;
        for (std::size_t i = 0; i < areas.count(); ++i) rects.push_back(areas.rect(i));
        return rects;
    }
};

bool Contains(const SDL_Rect& outer, SDL_Rect inner) {
    SDL_Rect both{};
    return SDL_IntersectRect(&outer, &inner, &both) && both.x == inner.x && both.y == inner.y &&
           both.w == inner.w && both.h == inner.h;
}

TEST(ChangedAreas, TheSameListChangesNothing) {
    Frames f;
    for (DrawList* list : {&f.before, &f.after})
        for (int i = 0; i < 50; ++i) Square(*list, 8.0f * static_cast<float>(i), 100);
    EXPECT_TRUE(f.Changed().empty());
}

// The pad's case: a timer near the top changes in place while a stroke near the bottom grows,
// over many polygons that stay as they were: two small rectangles, not one over both.
TEST(ChangedAreas, ATimerTurningAndAStrokeGrowingFarApartAreTwoSmallPlaces) {
    Frames f;
    for (DrawList* list : {&f.before, &f.after}) {
        Square(*list, 0, 0, 450);                                  // the background
        Square(*list, 20, 20, list == &f.before ? 40.0f : 38.0f);  // the timer's disk
        for (int i = 0; i < 100; ++i) Square(*list, 4.0f * static_cast<float>(i), 300);
        for (int i = 0; i < 30; ++i) Square(*list, 100 + 3.0f * static_cast<float>(i), 700);
    }
    for (int i = 30; i < 33; ++i) Square(f.after, 100 + 3.0f * static_cast<float>(i), 700);
    Square(f.before, 400, 10);  // the pad's tools, drawn last
    Square(f.after, 400, 10);

    const std::vector<SDL_Rect> rects = f.Changed();
    ASSERT_EQ(rects.size(), 2u);
    const SDL_Rect timer{19, 19, 42, 42};
    const SDL_Rect strokeEnd{189, 699, 18, 12};
    EXPECT_TRUE(Contains(rects[0], timer) || Contains(rects[1], timer));
    EXPECT_TRUE(Contains(rects[0], strokeEnd) || Contains(rects[1], strokeEnd));
    EXPECT_LT(f.areas.pixelCount(), 42 * 42 + 30 * 20);
}

// A polygon gone is drawn again where it was; two that swapped places in the drawing order are
// drawn again where the one now on top differs.
TEST(ChangedAreas, WhatWentOrMovedInTheOrderIsDrawnAgainWhereItWas) {
    struct Case {
        const char* what;
        std::vector<SDL_FPoint> before, after;  // the squares' corners, in drawing order
        SDL_Rect redrawn;
    };
    const Case cases[] = {
        {"gone", {{0, 0}, {200, 200}, {400, 400}}, {{0, 0}, {400, 400}}, {200, 200, 10, 10}},
        {"swapped", {{100, 100}, {105, 105}}, {{105, 105}, {100, 100}}, {105, 105, 5, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Frames f;
        for (const SDL_FPoint& corner : c.before) Square(f.before, corner.x, corner.y);
        for (const SDL_FPoint& corner : c.after) Square(f.after, corner.x, corner.y);
        const std::vector<SDL_Rect> rects = f.Changed();
        ASSERT_EQ(rects.size(), 1u);
        EXPECT_TRUE(Contains(rects[0], c.redrawn));
    }
}

TEST(ChangedAreas, NeverMoreThanItsRectanglesAndTheyCoverEveryChange) {
    Frames f;
    std::vector<SDL_Rect> moved;
    for (int i = 0; i < 40; ++i) {
        const float x = static_cast<float>((i * 97) % 430), y = static_cast<float>((i * 61) % 780);
        Square(f.before, x, y);
        Square(f.after, x + 1, y);
        moved.push_back({static_cast<int>(x), static_cast<int>(y), 11, 10});
    }
    const std::vector<SDL_Rect> rects = f.Changed();
    EXPECT_LE(rects.size(), ChangedAreas::MAX_AREAS);
    for (const SDL_Rect& m : moved) {
        bool covered = false;
        for (const SDL_Rect& r : rects) covered = covered || Contains(r, m);
        EXPECT_TRUE(covered) << m.x << "," << m.y;
    }
}

TEST(ChangedAreas, EverythingAndBoxesOffTheScreen) {
    ChangedAreas areas;
    areas.Add(500, 900, 600, 950);  // beyond the screen
    areas.ClipTo(SCREEN);
    EXPECT_EQ(areas.count(), 0u);
    areas.AddEverything();
    areas.Add(0, 0, 10, 10);
    EXPECT_TRUE(areas.all());
    areas.Clear();
    EXPECT_FALSE(areas.all());
}

}  // namespace
