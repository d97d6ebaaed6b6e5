#pragma once
// The grid of one container of the level screen (question items or answer buttons): its cells
// follow the question's cell size and count per line (or its test's), and it holds the colours that
// the items of the question on screen read back. One on each container; dies with its screen.

#include <array>

#include "core/CatalogueData.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace ui {
class GridLayout;
}

namespace quiz {

class LevelElementsController : public engine::Component {
public:
    static constexpr int ARITHMETIC_CONSTRAINT_COUNT = 5;

    ui::GridLayout* gridLayoutGroup = nullptr;
    engine::Color itemColor{};
    engine::Color textColor{};
    engine::Color questionMarkColor{};
    engine::Color questionMarkTextColor{};
    const core::TestItemData* testItemData = nullptr;  // the test being played

    void Setup(core::GridShape grid, engine::Color _itemColor, engine::Color _textColor,
               engine::Color _questionMarkColor, engine::Color _questionMarkTextColor);
    void Setup(core::GridShape grid, engine::Color _itemColor, engine::Color _textColor);
    void SetupArithmeticQuestion(engine::Color _itemColor, engine::Color _questionMarkColor);
    std::array<engine::Color, 2> GetItemsColors() const { return {itemColor, textColor}; }
    std::array<engine::Color, 2> GetQuestionMarkColor() const {
        return {questionMarkColor, questionMarkTextColor};
    }
    // Places the items of the question on screen in the grid.
    void RefreshLayout();

protected:
    void Awake() override;

private:
    void SetGrid(float cellSize, int perLine);
};

}  // namespace quiz
