/*
 * Draws one fraction as a bar and a label, and animates it with a routine that adds each frame's
 * share of time until the target is reached.
 */
#include "menus/ProgressUpdater.h"

#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/MenuText.h"

namespace menus {

void ProgressUpdater::Init() {
    Show(0.0f);
}

void ProgressUpdater::UpdateProgress(float progressValue) {
    StartRoutine(UpdateProgressValues(progressValue));
}

engine::Routine ProgressUpdater::UpdateProgressValues(float progressValue) {
    float progress = 0.0f;
    while (progress < progressValue) {
        progress += RISE_PER_SECOND * engine::Time::deltaTime;
        Show(progress);
        co_await engine::NextFrame();
    }
    // The last step can overshoot, so the exact target is drawn at the end; a target of 0 skips
    // the loop and lands here at once.
    Show(progressValue);
}

void ProgressUpdater::Show(float progress) {
    if (progressText) progressText->Set(WholePercent(progress));
    if (progressFill != nullptr) progressFill->fillAmount = ShownFraction(progress);
}

}  // namespace menus
