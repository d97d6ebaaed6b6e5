#include "core/DataController.h"

#include <algorithm>

#include "core/CatalogueReader.h"
#include "core/CurrentSelection.h"
#include "core/LocalizationManager.h"
#include "core/PlayHistory.h"
#include "core/ScreenIndex.h"
#include "core/Serializer.h"
#include "core/Settings.h"
#include "engine/platform/DamagedData.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/SaveFolderLock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace core {
void DataController::Awake() {
    // There is no physics to switch off, and the frame loop already targets 30 frames a second.
    if (!ClaimInstance(*this)) {
        // Returning here keeps a second instance from being marked to outlive the screen.
        scene().Destroy(gameObject());
        return;
    }
    gameObject().DontDestroyOnLoad();
}

void DataController::Start() {
    StartRoutine(LoadAfterFirstFrame());
}

engine::Routine DataController::LoadAfterFirstFrame() {
    // The loading screen is drawn first: the catalogue and the save take a while to read.
    co_await engine::NextFrame{};
    saveFolderBusy = engine::SaveFolderLock::HeldElsewhere();
    if (saveFolderBusy) co_return;
    if (engine::DamagedData::DataUnusable()) {
        loadError = "The game data cannot be read.";
        co_return;
    }
    loadError = Serializer::SettingsProblem();
    if (!loadError.empty()) {
        // A settings file that reads well but lacks the save's cipher is damaged all the same.
        if (Settings::Current().loadError.empty())
            engine::DamagedData::Report(SETTINGS_FILE, loadError);
        co_return;
    }
    tests = LoadCatalogue(engine::Paths::Data(CATALOGUE_FILE));
    gameData = Serializer::Load(tests);
    PlayHistory::Load();
    isReady = true;
}

bool DataController::SaveCheckpoint() {
    DataController* data = Instance();
    if (data == nullptr || !data->isReady) return false;
    const bool queued = Serializer::SaveInBackground(data->gameData, data->changedTests);
    data->changedTests.clear();
    return queued;
}

void DataController::LevelRecordsChanged(TestPlace place) {
    if (std::find(changedTests.begin(), changedTests.end(), place) == changedTests.end())
        changedTests.push_back(place);
}

void DataController::OnApplicationPause(bool paused) {
    if (paused) SaveOutsideStartup();
}

void DataController::OnApplicationQuit() {
    SaveOutsideStartup();
}

void DataController::SaveOutsideStartup() {
    if (_instance != this || !isReady || scene().currentScreen() == STARTUP) return;
    Serializer::Save(gameData);
    changedTests.clear();
}

// Takes the shorter of the two lists: scores 12, 24 and 36 against a catalogue of two tests give
// 36.
int DataController::UpdateArihmeticStats() const {
    // Only the catalogue's tests count, so no number of extra records can overflow the sum.
    const std::size_t counted =
        std::min(gameData.arithmeticData.size(), CatalogueTestCount(ARITHMETIC_CATEGORY));
    int sum = 0;
    for (std::size_t i = 0; i < counted; ++i) sum += gameData.arithmeticData[i].score;
    return sum;
}

std::size_t DataController::CatalogueTestCount(std::size_t category) const {
    return category < tests.size() ? tests[category].testItemData.size() : 0;
}

// An unknown category has a test count of 0, so this one check guards both indices before they are
// used.
int DataController::CatalogueLevelCount(std::size_t category, std::size_t test) const {
    if (test >= CatalogueTestCount(category)) return 0;
    return static_cast<int>(tests[category].testItemData[test].levelDataList.size());
}

// Starts its sums from zero and assigns the results instead of adding to the old ones, so it can
// be run again at any time.
void DataController::UpdateDataValues() {
    const int arithmetic = UpdateArihmeticStats();
    int speed = 0, attention = 0, starredLevels = 0, levels = 0, obtainedStars = 0;
    for (std::size_t i = 0; i < gameData.categoryDataSavedList.size(); ++i) {
        CategoryDataSaved& category = gameData.categoryDataSavedList[i];
        float progressSum = 0.0f;
        int categoryLevels = 0, categoryStars = 0;
        for (std::size_t j = 0; j < category.testItemDataSavedList.size(); ++j) {
            TestItemDataSaved& test = category.testItemDataSavedList[j];
            // Records beyond the catalogue stay in the save, for a later catalogue, but count
            // for nothing in this one.
            const int catalogueLevels = CatalogueLevelCount(i, j);
            const std::size_t counted = std::min(test.levelButtonDataList.size(),
                                                 static_cast<std::size_t>(catalogueLevels));
            int starred = 0, stars = 0;
            for (std::size_t k = 0; k < counted; ++k) {
                const LevelButtonData& level = test.levelButtonDataList[k];
                speed += level.speed;
                attention += level.attention;
                ++levels;
                ++categoryLevels;
                // A level without stars still adds its speed and attention above and counts as a
                // level, but not towards progress.
                if (level.obtainedStars != 0) {
                    ++starredLevels;
                    ++starred;
                    stars += level.obtainedStars;
                }
            }
            test.TestItemStars = stars;
            // A test without levels (or missing from the catalogue) counts as not started; a save
            // with more levels than the catalogue counts as complete, no more.
            test.progress = catalogueLevels > 0
                                ? std::min(1.0f, static_cast<float>(starred) /
                                                     static_cast<float>(catalogueLevels))
                                : 0.0f;
            progressSum += test.progress;
            categoryStars += stars;
        }
        // Only the catalogue's tests share in the category's progress.
        const std::size_t testCount =
            std::min(category.testItemDataSavedList.size(), CatalogueTestCount(i));
        // Saved tests the catalogue lacks add 0 to the sum and are left out of the divisor:
        // progress of 1.0 and 0.5 plus one such record gives 1.5 / 2 = 0.75.
        category.categoryProgress =
            testCount > 0 ? progressSum / static_cast<float>(testCount) : 0.0f;
        category.categoryTotalStars = 3 * categoryLevels;
        category.categoryObtainedStars = categoryStars;
        obtainedStars += categoryStars;
    }
    // Half of the two totals, not an average per level; integer division drops the remainder.
    // Speed 700 and attention 601 give 650, and with arithmetic 36 and one starred level the
    // overall figure is 36 + 1 + 700 + 601 + 650 = 1988. The order of the values below must match
    // the one listed at `GameData::stats`.
    const int mean = (speed + attention) / 2;
    gameData.stats = {mean,          speed,
                      attention,     arithmetic + starredLevels + speed + attention + mean,
                      starredLevels, levels};
    gameData.totalStars = 3 * levels;
    gameData.totalObtainedStars = obtainedStars;
}

int DataController::CoinBalance() {
    const DataController* data = Instance();
    return data ? data->gameData.coins : 0;
}

bool DataController::PlaysInEnglish() {
    const DataController* data = Instance();
    if (data == nullptr) return true;
    // While the save's language has no usable texts, the game plays in the other one.
    const LocalizationManager* localization = LocalizationManager::Instance();
    const bool fellBack = localization != nullptr && localization->fellBackFrom.has_value();
    return data->gameData.langEn != fellBack;
}

}  // namespace core
