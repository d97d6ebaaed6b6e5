// Partial fills: how much of the image shows and which part, for bars and count-down disks.

#include <gtest/gtest.h>

#include <cmath>
#include <span>

#include "engine/ui/ImageFill.h"

namespace {
using engine::FillMethod;
using engine::FillOrigin;
using engine::FillRegion;
using engine::Vec2;

float Area(const FillRegion& region) {
    float area = 0.0f;
    for (std::size_t i = 0; i < region.count; ++i) {
        const engine::FillPolygon& poly = region.polygons[i];
        for (std::size_t k = 0; k < poly.count; ++k) {
            const Vec2 a = poly.points[k];
            const Vec2 b = poly.points[(k + 1) % poly.count];
            area += a.x * b.y - b.x * a.y;
        }
    }
    return area * 0.5f;
}

bool Contains(const FillRegion& region, Vec2 p) {
    for (std::size_t i = 0; i < region.count; ++i) {
        const engine::FillPolygon& poly = region.polygons[i];
        bool inside = true;
        for (std::size_t k = 0; k < poly.count && inside; ++k) {
            const Vec2 a = poly.points[k];
            const Vec2 b = poly.points[(k + 1) % poly.count];
            inside =
                (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) >= 0.0f;  // counter-clockwise
        }
        if (inside) return true;
    }
    return false;
}

// A bar shows the amount of its area; a disk turns by the amount of a full turn, which is the
// same share of its square at every eighth of a turn.
TEST(ImageFill, TheShownAreaFollowsTheAmountForEveryMethodAndOrigin) {
    const float barAmounts[] = {0.0f, 0.01f, 0.3f, 0.5f, 0.62f, 0.9f, 0.999f, 1.0f};
    const float eighths[] = {0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f};
    const FillOrigin origins[] = {FillOrigin::Left, FillOrigin::Right, FillOrigin::Bottom,
                                  FillOrigin::Top};
    for (FillMethod method : {FillMethod::Horizontal, FillMethod::Vertical, FillMethod::Radial360})
        for (FillOrigin origin : origins)
            for (bool clockwise : {true, false})
                for (float amount : method == FillMethod::Radial360
                                        ? std::span<const float>(eighths)
                                        : std::span<const float>(barAmounts)) {
                    const FillRegion region =
                        engine::ComputeFillRegion(method, origin, clockwise, amount);
                    EXPECT_NEAR(Area(region), amount, 1e-4f)
                        << static_cast<int>(method) << " " << static_cast<int>(origin) << " "
                        << clockwise;
                }
}

TEST(ImageFill, EachFillStartsOnItsOriginSide) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        bool clockwise;
        float amount;
        Vec2 shown, hidden;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, true, 0.3f, {0.1f, 0.5f}, {0.5f, 0.5f}},
        {FillMethod::Horizontal, FillOrigin::Right, true, 0.3f, {0.9f, 0.5f}, {0.5f, 0.5f}},
        {FillMethod::Vertical, FillOrigin::Bottom, true, 0.3f, {0.5f, 0.1f}, {0.5f, 0.5f}},
        {FillMethod::Vertical, FillOrigin::Top, true, 0.3f, {0.5f, 0.9f}, {0.5f, 0.5f}},
        // A quarter from 12 o'clock: clockwise shows the top-right, the other way the top-left.
        {FillMethod::Radial360, FillOrigin::Top, true, 0.25f, {0.8f, 0.8f}, {0.2f, 0.8f}},
        {FillMethod::Radial360, FillOrigin::Top, false, 0.25f, {0.2f, 0.8f}, {0.8f, 0.8f}},
        {FillMethod::Radial360, FillOrigin::Bottom, true, 0.25f, {0.2f, 0.2f}, {0.8f, 0.2f}},
        {FillMethod::Radial360, FillOrigin::Right, true, 0.25f, {0.8f, 0.2f}, {0.8f, 0.8f}},
        // Three quarters clockwise from the top leave only the top-left quarter hidden.
        {FillMethod::Radial360, FillOrigin::Top, true, 0.75f, {0.2f, 0.2f}, {0.2f, 0.8f}},
        // A third of a turn clockwise from 12 o'clock ends at 4 o'clock (-30 degrees).
        {FillMethod::Radial360,
         FillOrigin::Top,
         true,
         1.0f / 3.0f,
         {0.772f, 0.373f},
         {0.746f, 0.328f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << " origin "
                                        << static_cast<int>(c.origin) << " amount " << c.amount);
        const FillRegion region =
            engine::ComputeFillRegion(c.method, c.origin, c.clockwise, c.amount);
        EXPECT_TRUE(Contains(region, c.shown));
        EXPECT_FALSE(Contains(region, c.hidden));
    }
}

// Where two pieces of a sweep meet, on an axis, the cut must be exact: a point a hair off the
// middle of a side rounds to the other pixel than its neighbour's and leaves a seam.
TEST(ImageFill, PiecesOfASweepMeetOnTheAxesExactly) {
    const Vec2 middles[] = {{1.0f, 0.5f}, {0.5f, 1.0f}, {0.0f, 0.5f}, {0.5f, 0.0f}};
    for (FillOrigin origin :
         {FillOrigin::Left, FillOrigin::Right, FillOrigin::Bottom, FillOrigin::Top})
        for (bool clockwise : {true, false}) {
            const FillRegion region =
                engine::ComputeFillRegion(FillMethod::Radial360, origin, clockwise, 0.99f);
            ASSERT_EQ(region.count, 4u);
            for (std::size_t i = 0; i < region.count; ++i) {
                const engine::FillPolygon& piece = region.polygons[i];
                for (std::size_t k = 1; k < piece.count; ++k) {
                    const Vec2 p = piece.points[k];
                    // A point within a hair of the middle of a side is that middle exactly.
                    for (const Vec2 middle : middles)
                        if (std::fabs(p.x - middle.x) < 1e-3f &&
                            std::fabs(p.y - middle.y) < 1e-3f) {
                            EXPECT_EQ(p.x, middle.x) << static_cast<int>(origin) << clockwise << i;
                            EXPECT_EQ(p.y, middle.y) << static_cast<int>(origin) << clockwise << i;
                        }
                }
            }
        }
}

TEST(ImageFill, TheAmountReadsBackWithinZeroToOne) {
    engine::Image image;
    image.fillAmount = 1.25f;
    EXPECT_EQ(image.fillAmount, 1.0f);
    image.fillAmount = -3.0f;
    EXPECT_EQ(image.fillAmount, 0.0f);
    image.fillAmount = std::nanf("");
    EXPECT_EQ(image.fillAmount, 0.0f);
    image.fillAmount = 0.4f;
    image.fillAmount += 0.7f;
    EXPECT_EQ(image.fillAmount, 1.0f);
    // A bar fed a time left over a longer duration stays full, then empties, then reads exactly 0.
    image.fillAmount = 3000.0f / 2400.0f;
    EXPECT_EQ(image.fillAmount, 1.0f);
    image.fillAmount = -0.01f / 2400.0f;
    EXPECT_EQ(image.fillAmount, 0.0f);
}

}  // namespace
