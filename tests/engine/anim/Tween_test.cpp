/*
 * Runs tweens on one object and checks the values they pass through, when they complete and what
 * ends them early. A tween is started on a transform, a graphic or a setter and is then advanced
 * by the frames the harness steps, each 1/30 s, so the expected values follow from counting
 * frames. The last two tests evaluate easing functions and animation curves directly, without a
 * scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenRunner.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "support/GameHarness.h"

using testing_support::GameHarness;

namespace {

class TweenTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.scene().RegisterScreen(0, [](engine::Scene& scene) {
            auto& o = scene.CreateObject("T");
            o.AddComponent<engine::Graphic>();
        });
        game.LoadScreen(0);
        object = game.FindObject("T");
        // These pointers refer to parts of an object that the scene owns, so they mustn't be used
        // once it is destroyed.
        rect = &object->rectTransform();
        graphic = object->GetComponent<engine::Graphic>();
    }
    // Without the game's own screens, number 0 is free for the bare screen registered above.
    GameHarness game{{.registerGameScreens = false}};
    engine::GameObject* object = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::Graphic* graphic = nullptr;
};

// Pairs the start of a tween with the one value that shows its progress, so a single loop can test
// different properties.
struct PropertyCase {
    std::string name;
    std::function<engine::Tween(engine::RectTransform&, engine::Graphic&)> start;
    std::function<float(engine::RectTransform&, engine::Graphic&)> read;
    float expected;
};

TEST_F(TweenTest, EachPropertyReachesItsEndValueAndCompletesOnce) {
    // The cases share one object without resetting it. That works because each changes a different
    // property, and each end value differs from where the property starts.
    const PropertyCase cases[] = {
        {"move",
         [](auto& r, auto&) {
             return engine::Tween::Move(r, {120, -40}, 0.5f);
         },
         [](auto& r, auto&) { return r.anchoredPosition.x; }, 120.0f},
        {"scale", [](auto& r, auto&) { return engine::Tween::Scale(r, 0.0f, 0.5f); },
         [](auto& r, auto&) { return r.localScale.y; }, 0.0f},
        {"rotate", [](auto& r, auto&) { return engine::Tween::Rotate(r, 90.0f, 0.5f); },
         [](auto& r, auto&) { return r.rotation; }, 90.0f},
        {"fade", [](auto&, auto& g) { return engine::Tween::Fade(g, 0.0f, 0.5f); },
         [](auto&, auto& g) { return static_cast<float>(g.color.a); }, 0.0f},
    };
    for (const PropertyCase& c : cases) {
        SCOPED_TRACE(c.name);
        int completions = 0;
        // The callback refers to a counter local to this pass, which is fine because the tween
        // finishes within the pass.
        c.start(*rect, *graphic).OnComplete([&] { ++completions; });
        game.Advance(0.25f);
        EXPECT_NE(c.read(*rect, *graphic), c.expected) << "halfway it is still moving";
        EXPECT_EQ(completions, 0);
        game.Advance(0.25f);
        EXPECT_FLOAT_EQ(c.read(*rect, *graphic), c.expected);
        EXPECT_EQ(completions, 1);
        // Another full duration, in which a second completion would be counted.
        game.Advance(0.5f);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(TweenTest, ValueTweenFeedsItsSetterFromStartToEnd) {
    // Starts outside the range from 10 to 20, so it can't be mistaken for a value the tween
    // delivered.
    float seen = -1.0f;
    engine::Tween::Value(10.0f, 20.0f, 0.2f, [&](float v) {
        seen = v;
    }).SetEase(engine::Ease::Linear);
    // Three of six frames: linear progress 0.5 gives 10 + 10 x 0.5 = 15.
    game.Frames(3);
    EXPECT_NEAR(seen, 15.0f, 0.01f);
    game.Frames(3);
    EXPECT_FLOAT_EQ(seen, 20.0f);
}

TEST_F(TweenTest, ADelayedTweenReadsItsStartValueWhenTheDelayEnds) {
    auto tween =
        engine::Tween::Move(*rect, {100, 0}, 0.1f).SetEase(engine::Ease::Linear).SetDelay(0.2f);
    game.Frames(2);
    rect->anchoredPosition = {50, 0};  // moved by something else during the delay
    // Five frames in all, one short of the six that make up the delay of 0.2 s.
    game.Frames(3);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 50.0f) << "nothing moves during the delay";
    game.Frames(3);  // 8/30 s: two thirds of the way through the tween itself
    // Started from 50, two of the tween's three frames give 83.3. Had the start been read when the
    // tween was created, the value would be 66.7.
    EXPECT_NEAR(rect->anchoredPosition.x, 50.0f + 50.0f * 2.0f / 3.0f, 0.1f);
    game.Frames(1);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 100.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, AZeroLengthTweenCompletesAtTheNextStep) {
    bool done = false;
    engine::Tween::Move(*rect, {7, 7}, 0.0f).OnComplete([&] { done = true; });
    // Even with no duration the callback waits for a step, so a caller can finish its own work
    // before it runs.
    EXPECT_FALSE(done);
    game.Frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(rect->anchoredPosition, (engine::Vec2{7, 7}));
}

TEST_F(TweenTest, RotationTurnsTheShortestWay) {
    rect->rotation = 170.0f;
    engine::Tween::Rotate(*rect, -170.0f, 0.2f).SetEase(engine::Ease::Linear);
    game.Frames(3);
    // From 170 to -170 is 20 degrees through 180 but 340 through 0. Half way along the short route
    // is 180; along the long one it would be 0.
    EXPECT_NEAR(rect->rotation, 180.0f, 0.5f) << "through 180, not back through 0";
}

TEST_F(TweenTest, TweensDieWithTheirTargetWithoutCompleting) {
    bool completed = false;
    engine::Tween::Scale(*rect, 3.0f, 1.0f).OnComplete([&] { completed = true; });
    game.Frames(1);
    game.scene().Destroy(*object);
    game.Frames(1);
    // The runner drops the tween of a destroyed target by the next frame, so nothing writes to the
    // transform afterwards.
    EXPECT_EQ(game.runtime().tweens.runningCount(), 0u);
    // Twice the tween's duration, so a completion that was still pending would have come.
    game.Advance(2.0f);
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, KillAllStopsEveryTweenOfTheObject) {
    engine::Tween::Scale(*rect, 3.0f, 1.0f);
    engine::Tween::Move(*rect, {3, 3}, 1.0f);
    engine::Tween::KillAll(*object);
    // Checked without running a frame: both tweens are gone as soon as the call returns.
    EXPECT_EQ(game.runtime().tweens.runningCount(), 0u);
}

TEST_F(TweenTest, ACurveSetInTheLayoutShapesTheProgress) {
    // Overshoots to 1.5 at half time, back to 1 at the end.
    engine::AnimationCurve bounce{
        {0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.5f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}};
    // Three of the six frames reach the middle key, where 1.5 x 100 = 150. The progress isn't
    // limited to 1, so a curve may overshoot its target.
    engine::Tween::Move(*rect, {100, 0}, 0.2f).SetCurve(bounce);
    game.Frames(3);
    EXPECT_NEAR(rect->anchoredPosition.x, 150.0f, 0.5f);
    game.Frames(3);
    EXPECT_FLOAT_EQ(rect->anchoredPosition.x, 100.0f);
}

TEST(Ease, EveryEaseStartsAtZeroEndsAtOneAndKnownMidpointsHold) {
    using engine::Ease;
    struct Case {
        Ease ease;
        float atHalf;
    };
    // At one half, InQuad is 0.5 squared = 0.25 and OutQuad its mirror, 1 - 0.25 = 0.75. InCirc is
    // 1 - sqrt(1 - 0.25) = 0.134. The symmetric InOut forms cross 0.5, while InBack dips below 0
    // and OutBack rises above 1.
    const Case cases[] = {
        {Ease::Linear, 0.5f},     {Ease::InQuad, 0.25f},       {Ease::OutQuad, 0.75f},
        {Ease::InOutQuad, 0.5f},  {Ease::InCubic, 0.125f},     {Ease::OutCubic, 0.875f},
        {Ease::InOutCubic, 0.5f}, {Ease::InQuart, 0.0625f},    {Ease::OutQuart, 0.9375f},
        {Ease::InOutQuart, 0.5f}, {Ease::InCirc, 0.1339746f},  {Ease::OutCirc, 0.8660254f},
        {Ease::InOutCirc, 0.5f},  {Ease::InBack, -0.0876975f}, {Ease::OutBack, 1.0876975f},
        {Ease::InOutBack, 0.5f},
    };
    for (const Case& c : cases) {
        // The trace shows the number of the ease, as the enumerator has no printed name here.
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_FLOAT_EQ(engine::Evaluate(c.ease, 0.0f), 0.0f);
        EXPECT_FLOAT_EQ(engine::Evaluate(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(engine::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f);
    }
    engine::Ease parsed{};
    EXPECT_TRUE(engine::ParseEase("OutCubic", parsed));
    EXPECT_EQ(parsed, Ease::OutCubic);
    // Names are matched with their exact capitals, and an unknown one is reported through the
    // return value.
    EXPECT_FALSE(engine::ParseEase("outcubic", parsed));
}

TEST(AnimationCurve, InterpolatesWithTangentsAndHoldsOutsideItsKeys) {
    const engine::AnimationCurve line = engine::AnimationCurve::Linear();
    EXPECT_NEAR(line.Evaluate(0.25f), 0.25f, 1e-6f);
    const engine::AnimationCurve easeInOut = engine::AnimationCurve::EaseInOut();
    EXPECT_NEAR(easeInOut.Evaluate(0.5f), 0.5f, 1e-6f);
    // With flat ends the curve is 3t² - 2t³, which gives 0.028 at 0.1.
    EXPECT_LT(easeInOut.Evaluate(0.1f), 0.1f) << "flat tangents start slowly";
    // Before the first key and after the last one the curve keeps the value of that key instead of
    // extending its slope.
    EXPECT_FLOAT_EQ(easeInOut.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(easeInOut.Evaluate(2.0f), 1.0f);
}

}  // namespace
