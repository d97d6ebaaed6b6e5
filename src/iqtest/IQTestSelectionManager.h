#pragma once
// The IQ test selection screen: one card per test with its best IQ counting up and a mark once
// its solution is bought; a tap opens the IQ test screen on that test. The chosen index is static
// and outlives the screen. One per screen; dies with it.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace ui {
class Fade;
}

namespace economy {
class CoinsCounter;
}

namespace iqtest {

class IQTestSelectionManager : public engine::Component {
public:
    static constexpr float ICON_DELAY = 0.3f;
    static constexpr float ICON_DURATION = 0.3f;

    // The test chosen last; read by the IQ test screen and kept while the game runs.
    static inline int clickedIQtestIndex = 0;

    // From the layout; element i of each belongs to test i.
    ui::Fade* fade = nullptr;
    std::vector<engine::RectTransform*> explainedIcon;
    std::vector<economy::CoinsCounter*> iQValuesCounters;
    std::vector<engine::GameObject*> testButtons;   // a test's card, hidden when it has no content
    engine::GameObject* unavailableText = nullptr;  // shown when no test could be loaded

    void OnTestClick(int testIndex);
    void OnBackBtnClick();
    engine::Routine ShowIcon(engine::RectTransform* icon);

protected:
    void Start() override;

private:
    bool leaving = false;
};

}  // namespace iqtest
