#pragma once
// The long-lived owner of the game's data: the quiz catalogue (`tests`) and the save state
// (`gameData`). Lives on the persistent object built on screen 0 and survives every screen
// change; reads the catalogue and the save in the frame after its first (`isReady` then), derives
// stars, progress and statistics on demand, and writes the save when the game is paused or quits
// anywhere but on screen 0, and at every checkpoint the game reaches (SaveCheckpoint).

#include <string>
#include <vector>

#include "core/CatalogueData.h"
#include "core/GameData.h"
#include "core/SaveSnapshot.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneSingleton.h"

namespace core {

class DataController : public engine::Component, public engine::SceneSingleton<DataController> {
public:
    bool isReady = false;  // true once the save state is loaded or created
    // Why the save cannot be used (the game's settings are incomplete); empty while all is well.
    // Then the save file is neither read nor written, isReady stays false and the start-up
    // screen says why.
    std::string loadError;
    // Another copy of the game holds the save folder: nothing is read or written, isReady stays
    // false and the start-up screen says so.
    bool saveFolderBusy = false;
    bool fromLevel = false;        // the selection screen is being re-entered from a level
    int clickedCategoryIndex = 0;  // the selection to restore after a level
    int clickedTestIndex = 0;
    Catalogue tests;
    GameData gameData;

    // Recomputes every computed field of the save state. Walks the whole tree: call it when a menu
    // screen opens, never per frame.
    void UpdateDataValues();
    // Writes the save at once, so a crash cannot lose what was just settled: call it when a level
    // or test result is in the save state, after coins change, and when settings change. The
    // frame hands over the state's small parts and the level records of the tests marked by
    // LevelRecordsChanged since the last save (microseconds, whatever the save's size); the
    // text, the cipher and the same atomic file write as a pause follow on a worker thread
    // within milliseconds. Never call it per frame. Does nothing before the save is loaded;
    // false when nothing is written.
    static bool SaveCheckpoint();
    // The level records of the test at `place` changed: the next save writes them. Records changed
    // without this reach the disk only at the next pause or quit, which write the whole state.
    void LevelRecordsChanged(TestPlace place);

    // The coin balance of the running game's save; 0 before there is one.
    static int CoinBalance();
    // Whether the game speaks English: unless the running game's save says French, or says
    // English while the English texts are unusable.
    static bool PlaysInEnglish();

    // The sum of the arithmetic tests' best scores.
    int UpdateArihmeticStats() const;

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    engine::Routine LoadAfterFirstFrame();
    // How many tests the catalogue holds in the category; 0 for a category it does not hold.
    std::size_t CatalogueTestCount(std::size_t category) const;
    int CatalogueLevelCount(std::size_t category, std::size_t test) const;
    void SaveOutsideStartup();

    // The tests whose level records changed since the last save.
    std::vector<TestPlace> changedTests;
};

}  // namespace core
