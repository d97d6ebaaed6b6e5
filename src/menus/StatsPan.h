#pragma once
// The statistics panel of the main menu: four bars and five numbers (mean, speed, attention,
// overall score, share of levels solved) that count up from zero in one second each time the
// panel arrives, and go back to zero when it leaves. Lives on the panel's object; dies with
// its screen.

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ui {
class SlidingPan;
}

namespace menus {

class StatsPan : public engine::Component {
public:
    static constexpr float COUNT_DURATION = 1.0f;
    // "0.7 %": more places would read as noise on a share of levels.
    static constexpr int SOLVED_DECIMALS = 1;
    static constexpr int MAX_SCORE = 900;  // of speed and attention, per level

    ui::SlidingPan* slidingPan = nullptr;
    std::array<engine::Image*, 4> statsBarsFills{};  // from the layout
    std::array<engine::Text*, 5> statsValuesText{};  // from the layout
    std::array<int, 6> statsValues{};

    // Bound to the statistics button.
    void OpenPan();
    void OnLerpEnd(bool center);

protected:
    void Start() override;

private:
    void UpdateStatsValues();
    void ReinitStatsFills();
    engine::Routine UpdateValue(engine::Image* fill, engine::Text* textValue, int value,
                                int maxValue, bool isRatio);

    engine::Subscription lerpEnd;
};

}  // namespace menus
