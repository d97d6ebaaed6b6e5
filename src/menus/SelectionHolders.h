#pragma once
// The entries of the selection screen's lists: a category card (stars and progress of one
// category), a test item (name, picture, progress) and a level button (number, stars, padlock).
// Test items and level buttons are recycled by the selection manager's pools, so Setup sets
// everything they show; all die with their screen.

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace core {
struct LevelButtonData;
struct TestItemData;
}  // namespace core

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace menus {

class ProgressUpdater;

// Whether level `levelIndex` of a test holding `testStars` stars can be played: every level asks
// for three stars more than the one before it, the first is always open.
constexpr bool IsLevelUnlocked(int testStars, int levelIndex) {
    return testStars >= 3 * levelIndex - 2;
}
// The stars a locked level still needs.
constexpr int MissingStars(int testStars, int levelIndex) {
    const int gap = testStars - 3 * levelIndex + 2;
    return gap < 0 ? -gap : gap;
}

// The base of pooled list items, typed by the record they show, so an item can only be handed
// a record of its own kind.
template <class Data>
class SelectionItemHolder : public engine::Component {
public:
    virtual void OnItemClick() = 0;
    virtual void Setup(Data& data) = 0;
};

// The arithmetic category earns no stars: its card shows its best score in place of the stars
// and the progress bar.
class SelectionCategoryHolder : public engine::Component {
public:
    static constexpr float FILL_DELAY = 0.5f;

    int categoryIndex = 0;                       // layout setting
    engine::Text* categoryStarsCount = nullptr;  // from the layout
    engine::GameObject* starIcon = nullptr;      // from the layout
    engine::GameObject* progressRow = nullptr;   // from the layout
    engine::Text* bestScore = nullptr;           // from the layout, shown by a starless category
    ProgressUpdater* progressUpdater = nullptr;  // the one on this object

    void UpdateCategoryValues();

protected:
    void Awake() override;

private:
    bool HasStars() const;
    void ShowBestScore();
    engine::Routine UpdateProgressFill();
};

class TestItemHolder : public SelectionItemHolder<core::TestItemData> {
public:
    engine::Text* itemName = nullptr;    // from the layout
    engine::Image* itemImage = nullptr;  // from the layout
    // From the layout: a quiz test shows its progress, an arithmetic test its best score.
    engine::GameObject* progressRow = nullptr;
    engine::Text* bestScore = nullptr;
    core::TestItemData* testItemData = nullptr;

    void OnItemClick() override;
    void Setup(core::TestItemData& data) override;
};

class LevelButtonHolder : public SelectionItemHolder<core::LevelButtonData> {
public:
    engine::Text* levelNbrDisplay = nullptr;     // from the layout
    engine::GameObject* padlock = nullptr;       // from the layout
    std::array<engine::GameObject*, 3> stars{};  // from the layout
    core::LevelButtonData* levelData = nullptr;
    bool isUnlocked = false;

    void OnItemClick() override;
    void Setup(core::LevelButtonData& data) override;

private:
    static int TestStars();
};

}  // namespace menus
