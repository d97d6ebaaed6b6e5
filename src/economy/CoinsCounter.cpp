#include "economy/CoinsCounter.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace economy {

void CoinsCounter::Awake() {
    coinsText = gameObject().GetComponent<engine::Text>();
}

void CoinsCounter::Init() {
    if (coinsText) coinsText->SetNumber(0);
}

void CoinsCounter::UpdateCoinsDisplay(int previousCoinsAmount, int currentCoinsAmount) {
    StartRoutine(UpdateCoinsAmount(previousCoinsAmount, currentCoinsAmount));
}

engine::Routine CoinsCounter::UpdateCoinsAmount(int previousCoinsAmount, int currentCoinsAmount) {
    if (!coinsText) {
        engine::Log::Error("Counter ", gameObject().Path(), " has no label");
        co_return;
    }
    // The parameters live in this frame of the coroutine, so the references stay valid.
    co_await Count(*coinsText, previousCoinsAmount, currentCoinsAmount, nullptr);
}

engine::Routine CoinsCounter::Count(engine::Text& label, const int& from, const int& to,
                                    int* onEnd) {
    float elapsed = 0.0f;
    while (true) {
        const double t = std::min(1.0, 2.0 * static_cast<double>(elapsed));
        label.SetNumber(static_cast<int>(std::floor(from + (to - from) * t)));
        elapsed += engine::Time::deltaTime;
        co_await engine::EndOfFrame();
        if (elapsed >= COUNT_DURATION) break;
    }
    if (onEnd) *onEnd = to;
    label.SetNumber(to);
}

}  // namespace economy
