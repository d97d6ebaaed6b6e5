/*
 * Waits briefly after Start, then reads the star totals once and counts the label up frame by
 * frame.
 */
#include "menus/TotalStars.h"

#include <algorithm>
#include <string>

#include "core/DataController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "menus/MenuText.h"

namespace menus {

void TotalStars::Start() {
    if (!totalStarsText) totalStarsText = gameObject().GetComponent<engine::Text>();
    StartRoutine(CountStars());
}

engine::Routine TotalStars::CountStars() {
    co_await engine::Wait{START_DELAY};
    const core::DataController* data = core::DataController::Instance();
    if (data == nullptr) co_return;
    const int total = data->gameData.totalStars;
    const int obtained = data->gameData.totalObtainedStars;
    const std::string suffix = "/" + std::to_string(total);
    int shown = 0;
    float elapsed = 0.0f;
    // The shown count ends the loop, not the clock. Progress is capped at 1, so the last pass
    // writes the exact figure and nothing has to follow the loop. With 30 of 90 stars, 0.75 s
    // gives "15/90".
    while (shown < obtained) {
        elapsed += engine::Time::deltaTime;
        shown = static_cast<int>(static_cast<float>(obtained) *
                                 std::min(elapsed / COUNT_DURATION, 1.0f));
        if (totalStarsText) totalStarsText->Set(std::to_string(shown) + suffix);
        co_await engine::NextFrame();
    }
}

}  // namespace menus
