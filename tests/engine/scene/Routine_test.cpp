/*
 * Checks when suspended routines resume and what ends them early. A test component offers small
 * coroutines that log each step, and the fixture puts one on a fresh screen for each test.
 * Starting a routine runs it at once up to its first wait; after that it moves on only as the test
 * advances frames. A routine is tied to its component's object, so deactivating or destroying that
 * object ends it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Routine.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "support/GameHarness.h"

using testing_support::GameHarness;

namespace {

class Sequencer : public engine::Component {
public:
    std::vector<std::string> log;
    std::uint64_t resumedInFrame = 0;
    bool flag = false;

    engine::Routine WaitThenMark(float seconds) {
        co_await engine::Wait(seconds);
        resumedInFrame = engine::Time::frameCount;
        log.push_back("waited");
    }
    // Records the frame number on both sides of each wait, so the log shows the phase as well as
    // the order. The second EndOfFrame is awaited while already at the end of a frame and must
    // therefore last until the end of the next one.
    engine::Routine FrameSteps() {
        log.push_back("step0@" + std::to_string(engine::Time::frameCount));
        co_await engine::NextFrame();
        log.push_back("step1@" + std::to_string(engine::Time::frameCount));
        co_await engine::EndOfFrame();
        log.push_back("eof@" + std::to_string(engine::Time::frameCount));
        co_await engine::EndOfFrame();
        log.push_back("eof@" + std::to_string(engine::Time::frameCount));
    }
    engine::Routine WaitForFlag() {
        co_await engine::Until{[this] { return flag; }};
        log.push_back("flag");
    }
    engine::Routine Inner() {
        log.push_back("inner start");
        co_await engine::Wait(0.1f);
        log.push_back("inner end");
    }
    // Awaiting another routine suspends this one until the inner one has finished, so the last
    // entry can never come before "inner end".
    engine::Routine Outer() {
        co_await Inner();
        log.push_back("outer after inner");
    }
};

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override {
        game.scene().RegisterScreen(
            0, [](engine::Scene& scene) { scene.CreateObject("S").AddComponent<Sequencer>(); });
        game.LoadScreen(0);
        seq = game.Find<Sequencer>("S");
        ASSERT_NE(seq, nullptr);
    }
    GameHarness game{{.registerGameScreens = false}};
    // Owned by the scene, so it is valid only while screen 0 and its object exist.
    Sequencer* seq = nullptr;
};

TEST_F(RoutineTest, AWaitOfPointThreeSecondsResumesNineFramesLaterAtThirtyFramesASecond) {
    const std::uint64_t startFrame = engine::Time::frameCount;
    seq->StartRoutine(seq->WaitThenMark(0.3f));
    // At 30 frames a second 0.3 s is 9 frames. After 8 frames only about 0.267 s have passed, so
    // the log must still be empty.
    game.Frames(8);
    EXPECT_TRUE(seq->log.empty());
    game.Frames(1);
    EXPECT_EQ(seq->log, std::vector<std::string>{"waited"});
    EXPECT_EQ(seq->resumedInFrame, startFrame + 9);
}

TEST_F(RoutineTest, AZeroWaitStillYieldsUntilTheNextFrame) {
    seq->StartRoutine(seq->WaitThenMark(0.0f));
    // Starting the routine reaches the wait and stops there, even though there is no time to wait
    // for.
    EXPECT_TRUE(seq->log.empty());
    game.Frames(1);
    EXPECT_EQ(seq->log.size(), 1u);
}

TEST_F(RoutineTest, NextFrameAndEndOfFrameResumeInTheirPhases) {
    const std::uint64_t f = engine::Time::frameCount;
    seq->StartRoutine(seq->FrameSteps());
    game.Frames(2);
    const auto at = [](std::uint64_t n) { return std::to_string(n); };
    // With f = 10 the log reads step0@10, step1@11, eof@11, eof@12: the first step runs inside
    // StartRoutine, and the first end of frame falls in the same frame as the NextFrame resume.
    EXPECT_EQ(seq->log, (std::vector<std::string>{"step0@" + at(f), "step1@" + at(f + 1),
                                                  "eof@" + at(f + 1), "eof@" + at(f + 2)}));
}

TEST_F(RoutineTest, UntilResumesInTheFirstFrameItsConditionHolds) {
    seq->StartRoutine(seq->WaitForFlag());
    game.Frames(3);
    EXPECT_TRUE(seq->log.empty());
    seq->flag = true;
    game.Frames(1);
    EXPECT_EQ(seq->log, std::vector<std::string>{"flag"});
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsAsAStepOfTheOuterOne) {
    seq->StartRoutine(seq->Outer());
    EXPECT_EQ(seq->log, std::vector<std::string>{"inner start"});
    game.Advance(0.1f);
    EXPECT_EQ(seq->log,
              (std::vector<std::string>{"inner start", "inner end", "outer after inner"}));
    // Neither the inner nor the outer routine may stay registered once both have finished.
    EXPECT_EQ(game.runtime().routines.runningCount(), 0u);
}

TEST_F(RoutineTest, ARoutineOfADeactivatedObjectNeverResumes) {
    seq->StartRoutine(seq->WaitThenMark(0.2f));
    seq->StartRoutine(seq->Outer());
    // One frame in, both routines are still waiting, and the outer one is suspended inside Inner,
    // so the nested case is covered too.
    game.Frames(1);
    seq->gameObject().SetActive(false);
    EXPECT_EQ(game.runtime().routines.runningCount(), 0u);
    seq->gameObject().SetActive(true);
    // Far longer than either wait. Activating the object again does not bring back routines that
    // were dropped when it was deactivated.
    game.Advance(1.0f);
    EXPECT_EQ(seq->log, std::vector<std::string>{"inner start"});
}

TEST_F(RoutineTest, RoutinesDieWithTheirObjectAndCannotStartOnAnInactiveOne) {
    seq->StartRoutine(seq->WaitThenMark(0.2f));
    game.scene().Destroy(seq->gameObject());
    // Destruction happens at the end of the frame, so the routine is gone only after this frame
    // has run.
    game.Frames(1);
    EXPECT_EQ(game.runtime().routines.runningCount(), 0u);

    game.scene().RegisterScreen(1, [](engine::Scene& scene) {
        auto& o = scene.CreateObject("Off");
        o.AddComponent<Sequencer>();
        o.SetActive(false);
    });
    game.LoadScreen(1);
    auto* off = game.scene().Find("Off")->GetComponent<Sequencer>();
    // An id of 0 means that no routine was started.
    EXPECT_EQ(off->StartRoutine(off->WaitThenMark(0.1f)), 0u);
}

TEST_F(RoutineTest, StopRoutineEndsJustThatOne) {
    const engine::RoutineId first = seq->StartRoutine(seq->WaitThenMark(0.1f));
    seq->StartRoutine(seq->WaitForFlag());
    seq->StopRoutine(first);
    seq->flag = true;
    // Twice the wait of the stopped routine, so "waited" would be in the log if it were still
    // running.
    game.Advance(0.2f);
    EXPECT_EQ(seq->log, std::vector<std::string>{"flag"});
}

}  // namespace
