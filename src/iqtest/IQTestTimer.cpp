#include "iqtest/IQTestTimer.h"

#include <cstdio>

#include "core/AudioManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace iqtest {

void IQTestTimer::Start() {
    timerBar = gameObject().GetComponent<engine::Image>();
    UpdateTimeDisplay();
}

void IQTestTimer::Update() {
    if (!isLevelActive) return;
    timeRemaining -= engine::Time::deltaTime;
    UpdateTimeDisplay();
    if (timeRemaining < TICKING_TIME && !clockTicking) {
        clockTicking = true;
        core::AudioManager::PlaySound(core::AudioManager::CLOCK_SOUND);
    }
    // The time left itself, not the bar drawn from it, so the test ends even without a bar.
    if (timeRemaining <= 0.0f) EndCountdown();
}

void IQTestTimer::StopTimer() {
    engine::Log::Debug("stop iq timer");
    EndCountdown();
    engine::Log::Debug("stop timer ", isLevelActive ? "True" : "False");
}

void IQTestTimer::EndCountdown() {
    isLevelActive = false;
    IsLevelEnd.Invoke();
    if (core::AudioManager* audio = core::AudioManager::Instance())
        audio->Stop(core::AudioManager::CLOCK_SOUND);
    clockTicking = false;
}

void IQTestTimer::UpdateTimeDisplay() {
    if (timerBar) timerBar->fillAmount = timeRemaining / BAR_TIME;
    if (!timeText) return;
    char shown[24];
    FormatTime(timeRemaining, shown);
    // Rewritten only when a second has passed, into the label's own storage.
    timeText->Set(shown);
}

void IQTestTimer::FormatTime(float seconds, char (&out)[24]) {
    // A last frame may overshoot zero: it reads "0 : 0", not a negative second.
    const int whole = seconds > 0.0f ? static_cast<int>(seconds) : 0;
    const int minutes = seconds > 0.0f ? static_cast<int>(seconds / 60.0f) : 0;
    std::snprintf(out, sizeof out, "%d : %d", minutes, whole % 60);
}

}  // namespace iqtest
