/*
 * Builds a first save and fits existing ones to the catalogue and to the ranges of play.
 * CreateNewSave sets the starting values and leaves the lists to ExtendToCatalogue, which grows
 * them from the outside in; ClampToPlay alters values and never sizes.
 */
#include "core/SaveShape.h"

#include "core/RiddleLimits.h"

namespace core {
namespace {
template <class T>
bool GrowTo(std::vector<T>& items, std::size_t size) {
    // A longer list is left as it is, so saved records beyond the catalogue survive.
    if (items.size() >= size) return false;
    items.resize(size);
    return true;
}

bool Clamp(int& value, int highest, int lowest = 0) {
    // For example, a value of -5 with highest 169 and lowest -1 becomes -1, and the result is
    // true.
    const int clamped = value < lowest ? lowest : value > highest ? highest : value;
    const bool changed = clamped != value;
    value = clamped;
    return changed;
}
}  // namespace

GameData CreateNewSave(const Catalogue& tests) {
    GameData data;
    data.coins = 1000;
    data.langEn = true;
    data.areIndicationsShown = false;
    data.areArithmeticIndicationsShown = false;
    data.lastSolvedRiddleIndex = -1;
    ExtendToCatalogue(data, tests);
    return data;
}

bool ExtendToCatalogue(GameData& data, const Catalogue& tests) {
    bool grew = GrowTo(data.iQTestSaveDataList, IQ_TEST_COUNT);
    // |= always makes the call; with || a list would stay short once `grew` is true, and the
    // indexing below would run past its end.
    grew |= GrowTo(data.categoryDataSavedList, tests.size());
    for (std::size_t i = 0; i < tests.size(); ++i) {
        const std::vector<TestItemData>& catalogueTests = tests[i].testItemData;
        std::vector<TestItemDataSaved>& savedTests =
            data.categoryDataSavedList[i].testItemDataSavedList;
        grew |= GrowTo(savedTests, catalogueTests.size());
        // With 0 flags wanted, GrowTo adds nothing to the category's levels.
        const std::size_t flags = HasExplanations(static_cast<int>(i)) ? QUESTIONS_PER_LEVEL : 0;
        for (std::size_t j = 0; j < catalogueTests.size(); ++j) {
            std::vector<LevelButtonData>& levels = savedTests[j].levelButtonDataList;
            grew |= GrowTo(levels, catalogueTests[j].levelDataList.size());
            for (LevelButtonData& level : levels) grew |= GrowTo(level.isExplained, flags);
        }
    }
    // A catalogue too short to have the arithmetic category must not be indexed there.
    if (tests.size() > ARITHMETIC_CATEGORY)
        grew |= GrowTo(data.arithmeticData, tests[ARITHMETIC_CATEGORY].testItemData.size());
    return grew;
}

bool ClampToPlay(GameData& data) {
    bool changed = Clamp(data.coins, MAX_COINS);
    // -1: no riddle solved yet.
    changed |= Clamp(data.lastSolvedRiddleIndex, RIDDLE_COUNT - 1, -1);
    for (IQTestSaveData& result : data.iQTestSaveDataList) changed |= Clamp(result.IQ, MAX_IQ);
    for (ArithmeticData& arithmetic : data.arithmeticData)
        changed |= Clamp(arithmetic.score, MAX_ARITHMETIC_SCORE);
    for (CategoryDataSaved& category : data.categoryDataSavedList)
        for (TestItemDataSaved& test : category.testItemDataSavedList)
            for (LevelButtonData& level : test.levelButtonDataList) {
                changed |= Clamp(level.obtainedStars, MAX_STARS);
                changed |= Clamp(level.speed, MAX_LEVEL_SCORE);
                changed |= Clamp(level.attention, MAX_LEVEL_SCORE);
            }
    return changed;
}

}  // namespace core
