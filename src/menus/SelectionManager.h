#pragma once
// The selection screen's controller: categories, then a category's tests, then a test's levels,
// each list behind the screen fade, going back one list at a time, and the hand-over of the
// chosen level to the level screen. Its current selection (category, test, level) is the
// selection of record for the whole game: the level screen and the data controller's look-ups
// read it after screen 2 has been unloaded, so the three indices are static and outlive the
// screen. One manager per visit of screen 2.

#include <span>
#include <stack>
#include <vector>

#include "core/CurrentSelection.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneSingleton.h"

namespace core {
class ISelectionPan;
}  // namespace core

namespace engine {
class GameObject;
}

namespace ui {
class Fade;
class SimpleObjectPool;
class SlidingPan;
}  // namespace ui

namespace menus {

class SelectionManager : public engine::Component, public engine::SceneSingleton<SelectionManager> {
public:
    static constexpr float FADE_WAIT = 0.32f;
    static constexpr float SWAP_WAIT = 0.02f;

    // The choice itself lives in core, where the level screen and the data controller read it.
    static inline int& clickedCategoryIndex = core::currentSelection.clickedCategoryIndex;
    static inline int& clickedTestIndex = core::currentSelection.clickedTestIndex;
    static inline int& clickedLevelButtonIndex = core::currentSelection.clickedLevelButtonIndex;

    // From the layout.
    ui::SimpleObjectPool* testItemsObjectPool = nullptr;
    ui::SimpleObjectPool* levelButtonsObjectPool = nullptr;
    engine::GameObject* testItemParent = nullptr;
    engine::GameObject* levelButtonsParent = nullptr;
    ui::SlidingPan* categoryMenuPan = nullptr;
    ui::SlidingPan* testsMenuPan = nullptr;
    ui::SlidingPan* levelMenuPan = nullptr;
    ui::Fade* fade = nullptr;

    std::stack<ui::SlidingPan*, std::vector<ui::SlidingPan*>> currentSlidingPan;
    std::vector<engine::GameObject*> testItemObjects;
    std::vector<engine::GameObject*> levelButtonObjects;
    bool isClickAllowed = true;

    void OnCategoryClick(int categoryIndex);
    void OnTestClick(int testIndex);
    void OnLevelButtonClick(int levelIndex);
    void OnBackBtnClick();
    void OnExitSelectionBtnClick();
    void LoadScene(int index);

protected:
    void Awake() override;
    void Start() override;

private:
    void RecoverState();
    // Fills a list from its records and brings it on screen: T is the panel's list controller,
    // U the item holder, Data the record type.
    template <class T, class U, class Data>
    void OnSelect(ui::SimpleObjectPool& pool, std::vector<engine::GameObject*>& items,
                  std::span<Data> itemsData, ui::SlidingPan& selectionPan,
                  core::ISelectionPan& selectionPanData, engine::GameObject& parent);
    void ShowPanAtOnce(ui::SlidingPan& slidingPan);
    engine::Routine FadeInPan(ui::SlidingPan* slidingPan);
    engine::Routine FadeOutPan(ui::SlidingPan* slidingPan);
    static void PanelSelected(ui::SlidingPan& slidingPan);
    bool FromLevel() const;
};

}  // namespace menus
