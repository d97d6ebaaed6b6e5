// The save file's costs on a save of 10,000 played levels: Load (read, decipher, parse, check the
// shape), Save (text, encipher, keep the backup, write atomically) and UpdateDataValues; and what
// a checkpoint costs the frame, up to 100,000 levels.
// Goals: Load and Save under 10 ms each, UpdateDataValues under 0.2 ms, no checkpoint over 1 ms
// of the frame at 100,000 levels. Run the release preset.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/DataController.h"
#include "core/SaveShape.h"
#include "core/Serializer.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"

namespace {

// Four categories with so many tests each; every quiz test (all but the arithmetic category's)
// has `levelsPerTest` levels.
core::Catalogue CatalogueOf(const std::array<int, 4>& testsPerCategory, int levelsPerTest) {
    core::Catalogue catalogue(testsPerCategory.size());
    for (int c = 0; c < static_cast<int>(catalogue.size()); ++c) {
        catalogue[c].testItemData.resize(testsPerCategory[c]);
        if (c != core::ARITHMETIC_CATEGORY)
            for (core::TestItemData& test : catalogue[c].testItemData)
                test.levelDataList.resize(levelsPerTest);
    }
    return catalogue;
}

// Quiz categories 0 to 2 with 100 levels per test, 10,000 levels in all, and the arithmetic
// category's five tests.
core::Catalogue BigCatalogue() {
    return CatalogueOf({34, 33, 33, 5}, 100);
}

// 100,000 levels: ten times the above.
core::Catalogue HugeCatalogue() {
    return CatalogueOf({334, 333, 333, 5}, 100);
}

// The packaged catalogue's shape: 110 quiz levels of ten in eleven tests, and five arithmetic
// tests; what a checkpoint of a real player writes.
core::Catalogue ShippedCatalogue() {
    return CatalogueOf({4, 3, 4, 5}, 10);
}

core::GameData PlayedSave(const core::Catalogue& catalogue) {
    core::GameData data = core::CreateNewSave(catalogue);
    int n = 0;
    for (core::CategoryDataSaved& category : data.categoryDataSavedList)
        for (core::TestItemDataSaved& test : category.testItemDataSavedList)
            for (core::LevelButtonData& level : test.levelButtonDataList) {
                ++n;
                level.obtainedStars = n % 4;
                level.speed = n % 4 ? 300 + n % 600 : 0;
                level.attention = n % 4 ? 900 - n % 500 : 0;
                for (std::size_t q = 0; q < level.isExplained.size(); ++q)
                    level.isExplained[q] = (n + q) % 7 == 0;
            }
    return data;
}

// A data folder with cipher settings and a save folder, both temporary.
class BenchFolders {
public:
    BenchFolders() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tavrin-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        root = pattern;
        std::filesystem::create_directories(root / "data");
        std::ofstream(root / "data" / "settings.json")
            << R"({"saveKeyPhrase":"bench-key-phrase-of-32-character","saveIV":"bench-iv-16-char"})";
        engine::Paths::Configure((root / "data").string(), (root / "save").string());
        engine::Log::SetMinimumLevel(engine::LogLevel::Warning);
    }
    ~BenchFolders() { std::filesystem::remove_all(root); }

private:
    std::filesystem::path root;
};

void BM_Load(benchmark::State& state) {
    const BenchFolders folders;
    const core::Catalogue catalogue = BigCatalogue();
    if (!core::Serializer::Save(PlayedSave(catalogue)))
        state.SkipWithError("cannot write the save");
    for (auto _ : state) benchmark::DoNotOptimize(core::Serializer::Load(catalogue));
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

// Writes the whole save, atomically and synced, as a pause or a quit does: a changed state
// each time.
void BM_Save(benchmark::State& state, core::Catalogue (*shape)()) {
    const BenchFolders folders;
    core::GameData data = PlayedSave(shape());
    for (auto _ : state) {
        ++data.coins;
        if (!core::Serializer::Save(data)) state.SkipWithError("cannot write the save");
    }
}
BENCHMARK_CAPTURE(BM_Save, ten_thousand_levels, &BigCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, hundred_thousand_levels, &HugeCatalogue)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Save, shipped_catalogue, &ShippedCatalogue)->Unit(benchmark::kMillisecond);

// A quit after nothing changed since the last save.
void BM_SaveUnchanged(benchmark::State& state, core::Catalogue (*shape)()) {
    const BenchFolders folders;
    const core::GameData data = PlayedSave(shape());
    if (!core::Serializer::Save(data)) state.SkipWithError("cannot write the save");
    for (auto _ : state)
        if (!core::Serializer::Save(data)) state.SkipWithError("cannot write the save");
}
BENCHMARK_CAPTURE(BM_SaveUnchanged, hundred_thousand_levels, &HugeCatalogue)
    ->Unit(benchmark::kMillisecond);

// What a checkpoint (DataController::SaveCheckpoint) costs the frame: the call alone, after a
// level's end each time (its record and the coins changed); the write it starts is waited for
// outside the timing, as frames go on while the writer works.
void BM_SaveCheckpoint(benchmark::State& state, core::Catalogue (*shape)()) {
    const BenchFolders folders;
    core::GameData data = PlayedSave(shape());
    // A run's first saves, after which the state handed over has its shape (as after a load).
    for (int i = 0; i < 2; ++i)
        if (!core::Serializer::Save(data)) state.SkipWithError("cannot write the save");
    // The last test of the first category, played again and again.
    const core::TestPlace played{0, data.categoryDataSavedList[0].testItemDataSavedList.size() - 1};
    core::LevelButtonData& level = data.categoryDataSavedList[played.category]
                                       .testItemDataSavedList[played.test]
                                       .levelButtonDataList.back();
    // The goal is for every call, so the slowest one is reported beside the mean.
    std::chrono::steady_clock::duration worst{};
    for (auto _ : state) {
        ++data.coins;
        level.speed = (level.speed + 1) % core::MAX_LEVEL_SCORE;
        const auto start = std::chrono::steady_clock::now();
        if (!core::Serializer::SaveInBackground(data, {&played, 1}))
            state.SkipWithError("cannot encipher the save");
        worst = std::max(worst, std::chrono::steady_clock::now() - start);
        state.PauseTiming();
        engine::BackgroundWriter::WaitUntilWritten();
        state.ResumeTiming();
    }
    state.counters["worst_ms"] = std::chrono::duration<double, std::milli>(worst).count();
}
// A fixed count: the untimed writes would otherwise run for as long as the timed calls are short.
BENCHMARK_CAPTURE(BM_SaveCheckpoint, ten_thousand_levels, &BigCatalogue)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);
BENCHMARK_CAPTURE(BM_SaveCheckpoint, hundred_thousand_levels, &HugeCatalogue)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30);
BENCHMARK_CAPTURE(BM_SaveCheckpoint, shipped_catalogue, &ShippedCatalogue)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(300);

void BM_UpdateDataValues(benchmark::State& state) {
    core::DataController controller;
    controller.tests = BigCatalogue();
    controller.gameData = PlayedSave(controller.tests);
    for (auto _ : state) {
        controller.UpdateDataValues();
        benchmark::DoNotOptimize(controller.gameData.stats);
    }
}
BENCHMARK(BM_UpdateDataValues)->Unit(benchmark::kMicrosecond);

}  // namespace
