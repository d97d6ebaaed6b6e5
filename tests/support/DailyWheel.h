#pragma once
// Marks the main menu's daily wheel as offered just now, so a test of something else on the main
// menu is not covered by the wheel's panel popping in. Call before the main menu starts.

#include "economy/FortuneWheelManager.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Prefs.h"

namespace testing_support {

inline void WheelAlreadyOfferedToday() {
    using economy::FortuneWheelManager;
    engine::Prefs::SetInt(FortuneWheelManager::WHEEL_FIRST_TIME_KEY, 1);
    engine::Prefs::SetString(FortuneWheelManager::PLAY_DATE_KEY,
                             engine::Clock::Format(engine::Clock::Now()));
}

}  // namespace testing_support
