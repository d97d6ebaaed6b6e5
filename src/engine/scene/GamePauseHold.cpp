/*
 * Adds to a shared count while enabled, so overlapping holds add up.
 */
#include "engine/scene/GamePauseHold.h"

#include "engine/scene/Time.h"

namespace engine {

void GamePauseHold::OnEnable() {
    ++Time::pauseHolds;
}

void GamePauseHold::OnDisable() {
    if (Time::pauseHolds > 0) --Time::pauseHolds;
}

}  // namespace engine
