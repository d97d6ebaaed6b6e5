#pragma once
// The save state: all of the player's progress in one record tree, parallel to the catalogue
// (category i, test j, level k of both mean the same thing). One instance, owned by the data
// controller for the whole run; written to "Data.dat" by Serializer. Fields marked computed are
// never written: the data controller derives them after loading (UpdateDataValues). A checkpoint
// hands the writer every saved field but the quiz records whole (SaveSnapshot's CopySmallParts
// names them: a new one goes there too) and, of those records, the tests that changed.

#include <array>
#include <vector>

#include "core/IHolderData.h"

namespace core {

// The most play can produce, applied when a save is loaded so a damaged or edited file cannot
// overflow the sums built from it. Coins have no natural ceiling; this one is far above any run.
constexpr int MAX_STARS = 3;
constexpr int MAX_LEVEL_SCORE = 900;  // speed and attention
constexpr int MAX_ARITHMETIC_SCORE = 1'000'000;
constexpr int MAX_COINS = 1'000'000'000;
constexpr int MAX_IQ = 160;  // four points for each of an IQ test's 40 questions

// One level's best result. `index` (from IHolderData) is not saved.
struct LevelButtonData : IHolderData {
    int obtainedStars = 0;  // 0 to 3
    int speed = 0;          // 0 to 900
    int attention = 0;      // 0 to 900
    // Categories with explanations: one flag per question, true once its explanation is bought.
    // Other categories: empty.
    std::vector<bool> isExplained;
};

struct TestItemDataSaved {
    std::vector<LevelButtonData> levelButtonDataList;
    int TestItemStars = 0;  // computed
    float progress = 0.0f;  // computed: fraction of levels with a star
};

struct CategoryDataSaved {
    std::vector<TestItemDataSaved> testItemDataSavedList;
    int categoryTotalStars = 0;     // computed: 3 per level
    int categoryObtainedStars = 0;  // computed
    float categoryProgress = 0.0f;  // computed: mean of the tests' progress
};

// One arithmetic test's best score (12 points per right answer).
struct ArithmeticData {
    int score = 0;
};

// One IQ test's best IQ and whether its solutions were bought.
struct IQTestSaveData {
    int IQ = 0;  // 0 to MAX_IQ
    bool isExplained = false;
};

constexpr int IQ_TEST_COUNT = 2;

struct GameData {
    int coins = 0;
    bool langEn = false;
    bool areIndicationsShown = false;
    int lastSolvedRiddleIndex = 0;  // -1 (none solved) to RIDDLE_COUNT - 1
    std::vector<IQTestSaveData> iQTestSaveDataList = std::vector<IQTestSaveData>(IQ_TEST_COUNT);
    std::vector<CategoryDataSaved> categoryDataSavedList;
    std::vector<ArithmeticData> arithmeticData;
    // The arithmetic tests' first-play pages have been shown; areIndicationsShown is the quiz's.
    // Saved after the fields older versions know; a save without it (from before the modes had
    // a flag each) takes areIndicationsShown, which then meant that help pages had been seen.
    bool areArithmeticIndicationsShown = false;

    int totalStars = 0;          // computed: 3 per level
    int totalObtainedStars = 0;  // computed
    std::array<int, 6> stats{};  // computed: mean, speed, attention, overall, starred, levels

    // Each mode's first-play pages are shown the first time that mode is played.
    bool AreIndicationsShown(bool arithmetic) const {
        return arithmetic ? areArithmeticIndicationsShown : areIndicationsShown;
    }
    void SetIndicationsShown(bool arithmetic) {
        (arithmetic ? areArithmeticIndicationsShown : areIndicationsShown) = true;
    }

    // Adds (or with a negative amount, spends) coins, staying within 0 to MAX_COINS.
    void AddCoins(int amount) {
        const long long sum = static_cast<long long>(coins) + amount;
        coins = static_cast<int>(sum < 0 ? 0 : sum > MAX_COINS ? MAX_COINS : sum);
    }
    // A riddle's reward or cost: the same ceiling, but no floor (a wrong answer may take the
    // balance below zero), saturating far below any run's reach.
    void AddRiddleCoins(int amount) {
        const long long sum = static_cast<long long>(coins) + amount;
        coins = static_cast<int>(sum < -MAX_COINS ? -MAX_COINS : sum > MAX_COINS ? MAX_COINS : sum);
    }
};

}  // namespace core
