#pragma once
// The list controllers of the selection screen's three panels: the categories (whose cards
// refresh their progress each time the list shows), a category's tests (header and the tests'
// progress bars) and a test's levels (header and the test's progress bar). Each lives on its
// panel's object beside the SlidingPan and dies with the screen.

#include <vector>

#include "core/ISelectionPan.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace menus {

class ProgressUpdater;
class SelectionCategoryHolder;
class TestItemHolder;

class CategoriesMenuPan : public engine::Component, public core::ISelectionPan {
public:
    std::vector<SelectionCategoryHolder*> categoryHolders;  // from the layout

    void SetupSelectionPan(core::ISelectionPan& /*data*/) override {}
    void OnPanSelelected(bool isSelected) override;
    void UupdateProgresses();
};

class TestsMenuPan : public engine::Component, public core::ISelectionPan {
public:
    engine::Image* headerImage = nullptr;       // from the layout
    engine::Text* headerText = nullptr;         // from the layout
    engine::GameObject* testsParent = nullptr;  // from the layout
    std::vector<TestItemHolder*> testsHolders;  // the items found at the latest refresh

    // data: the category record.
    void SetupSelectionPan(core::ISelectionPan& data) override;
    void OnPanSelelected(bool isSelected) override;
};

class LevelsMenuPan : public engine::Component, public core::ISelectionPan {
public:
    static constexpr float COUNT_DELAY = 0.2f;

    engine::Text* title = nullptr;               // from the layout
    engine::Image* levelIcon = nullptr;          // from the layout
    engine::Image* headerImg = nullptr;          // from the layout
    ProgressUpdater* progressUpdater = nullptr;  // the one on this object

    // data: the test record.
    void SetupSelectionPan(core::ISelectionPan& data) override;
    void OnPanSelelected(bool isSelected) override;

protected:
    void Awake() override;

private:
    engine::Routine UpdateProgressValues();
};

}  // namespace menus
