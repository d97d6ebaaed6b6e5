/*
 * Counts a number label from one value to another, one step per frame, with Label finding the text
 * component on first use.
 */
#include "ui/ValueUpdater.h"

#include <cassert>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace ui {

void ValueUpdater::Start() {
    Label();
}

engine::Text& ValueUpdater::Label() {
    // Callers may count in the frame the label was built, before Start.
    if (!valueText) valueText = gameObject().GetComponent<engine::Text>();
    assert(valueText && "ValueUpdater: its object needs a Text");
    return *valueText;
}

void ValueUpdater::Init() {
    Label().SetNumber(0);
}

void ValueUpdater::UpdateValue(float from, float to) {
    StartRoutine(StartUpdating(from, to));
}

void ValueUpdater::Show(float value) {
    Label().SetNumber(static_cast<int>(value));
}

engine::Routine ValueUpdater::StartUpdating(float from, float to) {
    float elapsed = 0.0f;
    while (elapsed < COUNT_DURATION) {
        // Elapsed seconds serve directly as the fraction because COUNT_DURATION is 1. Counting 10
        // to 20, 0.25 s gives 12.5, shown as 12.
        Show(from + (to - from) * elapsed);
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
    // The loop's last step falls short of the target, so it is set here.
    Show(to);
}

}  // namespace ui
