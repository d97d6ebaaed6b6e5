#pragma once
// The long-lived owner of the game's data: the quiz catalogue (`tests`) and the save state
// (`gameData`). Lives on the persistent object built on screen 0 and survives every screen
// change; reads the catalogue and the save in the frame after its first (`isReady` then), derives
// stars, progress and statistics on demand, and writes the save when the game is paused or quits
// anywhere but on screen 0.

#include <vector>

#include "core/CatalogueData.h"
#include "core/GameData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneSingleton.h"

namespace core {

class DataController : public engine::Component, public engine::SceneSingleton<DataController> {
public:
    bool isReady = false;          // true once the save state is loaded or created
    bool fromLevel = false;        // the selection screen is being re-entered from a level
    int clickedCategoryIndex = 0;  // the selection to restore after a level
    int clickedTestIndex = 0;
    Catalogue tests;
    GameData gameData;

    // Recomputes every computed field of the save state. Walks the whole tree: call it when a menu
    // screen opens, never per frame.
    void UpdateDataValues();
    // The sum of the arithmetic tests' best scores.
    int UpdateArihmeticStats() const;

    // The levels and the saved level records of the test chosen on the selection screen
    // (SelectionManager's indices). An empty list, logged, when the selection matches no test.
    const std::vector<LevelData>& GetAllLevelData() const;
    std::vector<LevelButtonData>& GetAllLevelButtonData();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    engine::Routine LoadAfterFirstFrame();
    int CatalogueLevelCount(std::size_t category, std::size_t test) const;
    void SaveOutsideStartup();
};

}  // namespace core
