#pragma once
// The save state the writer makes "Data.dat" of: a copy apart from the running game's state, so
// the worker thread reads it while frames go on. A checkpoint hands over only what changed: the
// state's small parts (coins, flags, IQ and arithmetic results) and the level records of the
// tests it names, so the frame's share stays that of the change however many levels the save
// holds. The worker applies what it is handed to its copy, then makes the text of that.
// One instance, shared by the frame and the writer.

#include <cstddef>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "core/GameData.h"

namespace core {

// Where one test's level records sit in the save state.
struct TestPlace {
    std::size_t category = 0;
    std::size_t test = 0;
    bool operator==(const TestPlace&) const = default;
};

class SaveSnapshot {
public:
    static SaveSnapshot& Shared();

    // The frame: the writer's copy becomes `state` whole, as loaded or saved, once the text being
    // made (if any) is done; what was handed over before is superseded.
    void Reset(const GameData& state);
    // The frame: hands over `state`'s small parts and the level records of the tests in
    // `changed`, whose other quiz records must be those the writer's copy has. A state whose tree
    // of records is shaped unlike the writer's copy (categories, tests or levels added or gone),
    // or a place outside it, hands over the whole tree instead.
    void HandOver(const GameData& state, std::span<const TestPlace> changed);
    // The worker: the save text (SaveJson) of the newest state handed over.
    std::string Text();

private:
    struct ChangedTest {
        TestPlace place;
        std::vector<LevelButtonData> levels;
    };
    // What the frame has handed over since the worker last took it.
    struct Change {
        bool any = false;
        GameData smallParts;  // its quiz records are left empty
        // The tree comes whole before the tests changed after it.
        bool wholeTree = false;
        std::vector<CategoryDataSaved> tree;
        std::vector<ChangedTest> tests;
        void Clear();
    };

    void Merge(const GameData& state, std::span<const TestPlace> changed);
    void ApplyTaken();
    bool ShapedLikeCopy(const GameData& state, std::span<const TestPlace> changed) const;
    void RecordShape(const GameData& state);

    std::mutex workingMutex;  // held while the writer's copy is changed or read
    GameData working;
    Change taken;  // the worker's, under workingMutex
    std::mutex pendingMutex;
    Change pending;
    // The frame's alone: the shape of the tree the writer's copy will have once it has taken what
    // was handed over: the tests of each category, and the levels of each test in order.
    std::vector<std::size_t> testCounts;
    std::vector<std::size_t> levelCounts;
};

}  // namespace core
