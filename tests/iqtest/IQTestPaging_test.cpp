#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <new>

#include "support/CpuTime.h"
#include "support/IQTestScreenFixture.h"

// Every heap allocation of this test program is counted by thread, so a test can tell that a
// stretch of the game's main thread allocated nothing (the connectivity probe's worker allocates
// on its own).
namespace {
thread_local long heapAllocations = 0;
}
// The sanitizers bring their own allocator: there, nothing is counted.
#if !defined(__SANITIZE_ADDRESS__)
void* operator new(std::size_t size) {
    ++heapAllocations;
    if (void* block = std::malloc(size ? size : 1)) return block;
    throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
    std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
#endif

namespace {

using iq_testing::IQTestScreenTest;

// Every object under `object`, itself included.
std::size_t ObjectsUnder(const engine::GameObject& object) {
    std::size_t count = 1;
    for (std::size_t i = 0; i < object.childCount(); ++i) count += ObjectsUnder(object.child(i));
    return count;
}

class IQTestPagingTest : public IQTestScreenTest {
protected:
    // Pages through all 40 questions and back, each page turn the next or previous button's
    // handler and a frame. Returns the mean time of a page turn in milliseconds; `allocations`
    // counts those of the handlers alone, called directly for that: a tap's frames also run the
    // game's periodic connectivity probe, which allocates.
    double Lap(long& allocations) {
        auto& pages = *Level().pageIndicator;
        double total = 0.0;
        allocations = 0;
        for (int turn = 0; turn < 78; ++turn) {
            const double start = testing_support::ThreadCpuMilliseconds();
            const long before = heapAllocations;
            if (turn < 39) {
                pages.OnNextQuestionClick();
            } else {
                pages.OnPreviousQuestionClick();
            }
            allocations += heapAllocations - before;
            game.Frames(1);
            total += testing_support::ThreadCpuMilliseconds() - start;
        }
        return total / 78.0;
    }
};

TEST_F(IQTestPagingTest,
       AfterAFirstVisitPagingMakesNoObjectsAllocatesNothingAndStaysUnderAMillisecond) {
    Open();
    TapAnswer(RightAnswer());
    game.Advance(0.4f);
    long allocations = 0;
    (void)Lap(allocations);  // the first visit fills the pools and the labels' storage
    const std::size_t objects = ObjectsUnder(*game.FindObject("Canvas"));
    const double meanMs = Lap(allocations);
    EXPECT_EQ(ObjectsUnder(*game.FindObject("Canvas")), objects);
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(allocations, 0);
#endif
    EXPECT_LT(meanMs, 1.0);
    std::printf("paging: %.3f ms per page-turn frame, %ld allocations over 78 turns\n", meanMs,
                allocations);
}

}  // namespace
