#pragma once
// Shares the height of the IQ test screen between the question pictures and the answers, and
// sizes both grids, by the number of question pictures (0, 1, 3, 4, 6 or 9) and of answers. Any
// other count keeps the previous question's layout. Lives on the IQ test screen; dies with it.

#include "core/IQTestContent.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace ui {
class GridLayout;
}

namespace iqtest {

class IQTestLayoutManager : public engine::Component {
public:
    engine::RectTransform* questionItemsContainer = nullptr;  // from the layout
    engine::RectTransform* answerItemsContainer = nullptr;    // from the layout
    ui::GridLayout* questionGrid = nullptr;                   // from the layout
    ui::GridLayout* answerGrid = nullptr;                     // from the layout

    // Call after the question's pictures and answers have been placed in the two grids.
    void UpdateLayout(const core::IQTestCompleteQuestionData& question);

private:
    // Gives the question area the answer area's width, and each area its share of the height.
    void SetHeights(float shared, float questionShare, float answerShare);
};

}  // namespace iqtest
