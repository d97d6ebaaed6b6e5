/*
 * Plays saved statistics into bars and labels when the sliding panel settles. The end-of-slide
 * event drives it: arrival at the centre copies the saved figures and starts one counting routine
 * per number, while departure zeroes bars and labels for the next visit. Start has to run first,
 * since it finds the SlidingPan and subscribes to that event.
 */
#include "menus/StatsPan.h"

#include <string>

#include "core/DataController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menus/MenuText.h"
#include "ui/SlidingPan.h"

namespace menus {
void StatsPan::Start() {
    slidingPan = gameObject().GetComponent<ui::SlidingPan>();
    if (slidingPan)
        lerpEnd = slidingPan->OnLerpEnd.SubscribeOwned([this](bool center) { OnLerpEnd(center); });
    gameObject().SetActive(false);
}

void StatsPan::OpenPan() {
    if (slidingPan) slidingPan->OpenPan();
}

void StatsPan::OnLerpEnd(bool center) {
    if (center) {
        UpdateStatsValues();
    } else {
        ReinitStatsFills();
    }
}

void StatsPan::ReinitStatsFills() {
    for (engine::Image* fill : statsBarsFills)
        if (fill) fill->fillAmount = 0.0f;
    for (engine::Text* label : statsValuesText)
        if (label) label->Set("0");
}

void StatsPan::UpdateStatsValues() {
    const core::DataController* data = core::DataController::Instance();
    if (data == nullptr) return;
    statsValues = data->gameData.stats;
    // Slot 5 holds the number of levels and scales the maxima: with 10 levels a total of 4500 is
    // measured against 900 * 10 = 9000, so 0.5 goes into ShownFraction.
    const int levels = statsValues[5];
    StartRoutine(UpdateValue(statsBarsFills[0], statsValuesText[0], statsValues[0],
                             MAX_SCORE * levels, false));
    StartRoutine(UpdateValue(statsBarsFills[1], statsValuesText[1], statsValues[1],
                             MAX_SCORE * levels, false));
    StartRoutine(UpdateValue(statsBarsFills[2], statsValuesText[2], statsValues[2],
                             MAX_SCORE * levels, false));
    // No bar goes with this number, which is why the next call pairs bar 3 with label 4.
    StartRoutine(UpdateValue(nullptr, statsValuesText[3], statsValues[3], 0, false));
    StartRoutine(UpdateValue(statsBarsFills[3], statsValuesText[4], statsValues[4], levels, true));
}

engine::Routine StatsPan::UpdateValue(engine::Image* fill, engine::Text* textValue, int value,
                                      int maxValue, bool isRatio) {
    // With no levels at all every bar stays empty rather than dividing by zero.
    auto fraction = [maxValue](float x) {
        return maxValue > 0 ? ShownFraction(x / static_cast<float>(maxValue)) : 0.0f;
    };
    const bool langEn = core::DataController::PlaysInEnglish();
    float elapsed = 0.0f;
    while (elapsed < COUNT_DURATION) {
        // Elapsed time serves as the fraction done only because COUNT_DURATION is 1: at 0.25 s a
        // value of 200 shows 50.
        const float x = static_cast<float>(value) * elapsed;
        if (fill) fill->fillAmount = fraction(x);
        // A ratio's text is read back from the bar, so the fill must be set first.
        if (textValue)
            textValue->Set(fill && isRatio
                               ? DecimalPercent(fill->fillAmount, SOLVED_DECIMALS, langEn)
                               : std::to_string(static_cast<int>(x)));
        elapsed += engine::Time::deltaTime;
        co_await engine::NextFrame();
    }
    // The loop's last frame falls short of the full value, so the exact one is written here.
    if (fill) fill->fillAmount = fraction(static_cast<float>(value));
    if (textValue)
        textValue->Set(fill && isRatio ? DecimalPercent(fill->fillAmount, SOLVED_DECIMALS, langEn)
                                       : std::to_string(value));
}

}  // namespace menus
