/*
 * Counts down by frame time, then hides its object and raises the start event.
 */
#include "quiz/LevelStartScreen.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace quiz {

void LevelStartScreen::Start() {
    timeRemaining = timeToStart;
}

void LevelStartScreen::Update() {
    timeRemaining -= engine::Time::deltaTime;
    // Capped at 1: with timeToStart 3 the disk stays full for two seconds, then drains.
    const float fill = std::clamp(timeRemaining, 0.0f, 1.0f);
    if (diskFill) diskFill->fillAmount = fill;
    if (fill == 0.0f) {
        gameObject().SetActive(false);
        startScreenEvent.Invoke();
        timeRemaining = timeToStart;
    }
}

}  // namespace quiz
