/*
 * Runs a coin counter on a label and checks the number it shows frame by frame. Count starts a
 * count and returns 21 readings: one taken at once, before any frame, then one after each of 20
 * frames, so index i is the label after i frames. Those frames last 2/3 s, longer than the
 * half-second count, so the last reading is the resting value.
 */
#include "economy/CoinsCounter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "support/UiScreen.h"

namespace {

// A counter label on a bare screen; the values shown are read after every frame.
class CoinsCounterTest : public ui_testing::UiScreenTest {
protected:
    void SetUp() override {
        Load([](engine::GameObject& canvas) {
            engine::GameObject& label = canvas.CreateChild("Counter");
            label.AddComponent<engine::Text>();
            label.AddComponent<economy::CoinsCounter>();
        });
        counter = &Get<economy::CoinsCounter>("Canvas/Counter");
    }
    std::vector<int> Count(int from, int to) {
        counter->UpdateCoinsDisplay(from, to);
        std::vector<int> shown{std::stoi(counter->coinsText->text)};
        for (int frame = 0; frame < 20; ++frame) {
            game.Frames(1);
            shown.push_back(std::stoi(counter->coinsText->text));
        }
        return shown;
    }

    economy::CoinsCounter* counter = nullptr;
};

TEST_F(CoinsCounterTest, CountingUpShowsTheStartFirstRisesInWholeStepsAndEndsExactlyOnTheTarget) {
    const std::vector<int> shown = Count(0, 20);
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 20);
    for (std::size_t i = 1; i < shown.size(); ++i) EXPECT_LE(shown[i - 1], shown[i]);
    // 1/30 s steps over half a second: floor(20 x 2 x 4/30) after four frames.
    EXPECT_EQ(shown[4], 5);
}

TEST_F(CoinsCounterTest, CountingDownRoundsEveryStepDown) {
    const std::vector<int> shown = Count(20, 7);
    EXPECT_EQ(shown.front(), 20);
    EXPECT_EQ(shown[1], 19);  // floor(20 - 13 x 2/30) = floor(19.13)
    EXPECT_EQ(shown.back(), 7);
}

TEST_F(CoinsCounterTest, ASecondCountReplacesTheRunningOneInsteadOfFightingOverTheLabel) {
    // Three frames take the first count to about 100 x 2 x 3/30 = 20, already past the 10 that the
    // second may not exceed, so a frame still written by the old count would fail the loop below.
    counter->UpdateCoinsDisplay(0, 100);
    game.Frames(3);
    const std::vector<int> shown = Count(0, 10);
    for (int value : shown) EXPECT_LE(value, 10);
    EXPECT_EQ(shown.back(), 10);
}

TEST_F(CoinsCounterTest, InitShowsZero) {
    counter->coinsText->Set("42");
    counter->Init();
    EXPECT_EQ(counter->coinsText->text, "0");
}

}  // namespace
