/*
 * Carries the save state from the frame to the worker through two Change slots. The frame fills
 * `pending` under pendingMutex; Text swaps it with `taken`, applies that to `working` and makes
 * the JSON with pendingMutex free again, so a checkpoint does not wait for the text. Reset instead
 * takes both locks and replaces the copy at once. The recorded shape decides whether a hand-over
 * is merged test by test or brings the whole tree; it has no lock, so Reset and HandOver belong on
 * one thread.
 */
#include "core/SaveSnapshot.h"

#include <algorithm>
#include <utility>

#include "core/SaveJson.h"

namespace core {
namespace {
// Every saved field but the quiz records; their lists keep their storage from the copy before.
void CopySmallParts(const GameData& from, GameData& to) {
    // A field added to GameData must be added here too, or checkpoints would keep saving its value
    // from the last Reset.
    to.coins = from.coins;
    to.langEn = from.langEn;
    to.areIndicationsShown = from.areIndicationsShown;
    to.areArithmeticIndicationsShown = from.areArithmeticIndicationsShown;
    to.lastSolvedRiddleIndex = from.lastSolvedRiddleIndex;
    to.iQTestSaveDataList = from.iQTestSaveDataList;
    to.arithmeticData = from.arithmeticData;
}
}  // namespace

SaveSnapshot& SaveSnapshot::Shared() {
    static SaveSnapshot snapshot;
    return snapshot;
}

void SaveSnapshot::Change::Clear() {
    // The small parts stay as they were: nothing reads them while `any` is false, and
    // CopySmallParts overwrites them before it is set again.
    any = false;
    wholeTree = false;
    tree.clear();
    tests.clear();
}

void SaveSnapshot::Reset(const GameData& state) {
    // Taking both locks in one step cannot deadlock with Text, which takes them one after the
    // other.
    const std::scoped_lock lock(workingMutex, pendingMutex);
    working = state;
    pending.Clear();
    RecordShape(state);
}

void SaveSnapshot::HandOver(const GameData& state, std::span<const TestPlace> changed) {
    if (ShapedLikeCopy(state, changed)) {
        Merge(state, changed);
        return;
    }
    {
        const std::lock_guard lock(pendingMutex);
        CopySmallParts(state, pending.smallParts);
        pending.any = true;
        pending.wholeTree = true;
        pending.tree = state.categoryDataSavedList;
        // Tests merged earlier are older than this tree and are applied after it, so keeping them
        // would put old records back.
        pending.tests.clear();
    }
    RecordShape(state);
}

void SaveSnapshot::Merge(const GameData& state, std::span<const TestPlace> changed) {
    const std::lock_guard lock(pendingMutex);
    CopySmallParts(state, pending.smallParts);
    pending.any = true;
    for (const TestPlace& place : changed) {
        const std::vector<LevelButtonData>& levels = state.categoryDataSavedList[place.category]
                                                         .testItemDataSavedList[place.test]
                                                         .levelButtonDataList;
        // A test changed again before the worker comes keeps one entry, with its newest levels.
        auto same = std::find_if(pending.tests.begin(), pending.tests.end(),
                                 [&place](const ChangedTest& test) { return test.place == place; });
        if (same != pending.tests.end())
            same->levels = levels;
        else
            pending.tests.push_back({place, levels});
    }
}

std::string SaveSnapshot::Text() {
    const std::lock_guard lock(workingMutex);
    {
        // A job may find the change already taken by the job before it: the copy is then newest.
        const std::lock_guard handOver(pendingMutex);
        std::swap(pending, taken);
    }
    ApplyTaken();
    return ToSaveJson(working);
}

void SaveSnapshot::ApplyTaken() {
    if (!taken.any) return;
    CopySmallParts(taken.smallParts, working);
    // The copy's old records leave with `taken`, freed here on the worker rather than on a frame.
    if (taken.wholeTree) std::swap(working.categoryDataSavedList, taken.tree);
    // The frame named only places inside the tree as it is now.
    for (ChangedTest& test : taken.tests)
        std::swap(working.categoryDataSavedList[test.place.category]
                      .testItemDataSavedList[test.place.test]
                      .levelButtonDataList,
                  test.levels);
    // The next swap gives this slot to the frame, which must find it empty.
    taken.Clear();
}

bool SaveSnapshot::ShapedLikeCopy(const GameData& state, std::span<const TestPlace> changed) const {
    const std::vector<CategoryDataSaved>& categories = state.categoryDataSavedList;
    if (categories.size() != testCounts.size()) return false;
    // Runs on across categories, as levelCounts is flat: with testCounts {2, 1}, the second
    // category's only test is levelCounts[2]. Checking each category's test count first keeps it
    // in range.
    std::size_t level = 0;
    for (std::size_t c = 0; c < categories.size(); ++c) {
        const std::vector<TestItemDataSaved>& tests = categories[c].testItemDataSavedList;
        if (tests.size() != testCounts[c]) return false;
        for (const TestItemDataSaved& test : tests)
            if (test.levelButtonDataList.size() != levelCounts[level++]) return false;
    }
    return std::all_of(changed.begin(), changed.end(), [this](const TestPlace& place) {
        return place.category < testCounts.size() && place.test < testCounts[place.category];
    });
}

void SaveSnapshot::RecordShape(const GameData& state) {
    testCounts.clear();
    levelCounts.clear();
    for (const CategoryDataSaved& category : state.categoryDataSavedList) {
        testCounts.push_back(category.testItemDataSavedList.size());
        for (const TestItemDataSaved& test : category.testItemDataSavedList)
            levelCounts.push_back(test.levelButtonDataList.size());
    }
}

}  // namespace core
