/*
 * Animates a number label from one amount to another, one step per frame. UpdateCoinsDisplay
 * starts the routine, and Count does the work for a given label, also reporting the displayed
 * value through `shown` when that is not null.
 */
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
    // Two counts running together would write to the same label in turn.
    StopRoutine(counting);
    counting = StartRoutine(UpdateCoinsAmount(previousCoinsAmount, currentCoinsAmount));
}

engine::Routine CoinsCounter::UpdateCoinsAmount(int previousCoinsAmount, int currentCoinsAmount) {
    if (!coinsText) {
        engine::Log::Error("Counter ", gameObject().Path(), " has no label");
        co_return;
    }
    co_await Count(*coinsText, previousCoinsAmount, currentCoinsAmount, nullptr);
}

engine::Routine CoinsCounter::Count(engine::Text& label, int from, int to, int* shown) {
    float elapsed = 0.0f;
    while (true) {
        const double t = std::min(1.0, static_cast<double>(elapsed / COUNT_DURATION));
        // Rounds down, so halfway from 10 to 5 gives 7.5 and shows 7.
        const int value = static_cast<int>(std::floor(from + (to - from) * t));
        label.SetNumber(value);
        if (shown) *shown = value;
        elapsed += engine::Time::deltaTime;
        co_await engine::EndOfFrame();
        if (elapsed >= COUNT_DURATION) break;
    }
    // The loop ends before it draws the full duration, so the exact target is set here.
    if (shown) *shown = to;
    label.SetNumber(to);
}

}  // namespace economy
