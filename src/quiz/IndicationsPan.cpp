/*
 * Pages through the help strip by sliding it sideways, keeping the arrows and page dots in step
 * with swipeIndex. A tap raises or lowers the index within 0 to 8, and the other updates are
 * worked out from the new value.
 */
#include "quiz/IndicationsPan.h"

#include "core/AudioManager.h"
#include "core/ItemAt.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "quiz/Help.h"
#include "ui/Motion.h"

namespace quiz {
namespace {}

void IndicationsPan::Start() {
    swipeIndex = 0;
    ShowOnly(swipeIndex);
    SwitchOnToggle(swipeIndex);
}

void IndicationsPan::OnSwipeBtnClick(bool left) {
    int step = 0;
    if (left) {
        if (swipeIndex == 0) return;
        if (swipeIndex == 1 && prevBtn) prevBtn->interactable = false;
        step = -1;
    } else {
        if (swipeIndex == PAGE_COUNT - 1) return;
        if (swipeIndex == PAGE_COUNT - 2 && nextBtn) nextBtn->interactable = false;
        step = 1;
    }
    core::AudioManager::PlaySound(core::AudioManager::OPEN_SOUND);
    swipeIndex += step;
    // The arriving page is switched on before the slide so that it is visible while moving in;
    // ShowOnly hides the page left behind once the slide ends.
    if (engine::GameObject** page = core::ItemAt(pages, swipeIndex)) (*page)->SetActive(true);
    if (contentRectTransform)
        ui::MoveTo(*contentRectTransform, {-PAGE_WIDTH * static_cast<float>(swipeIndex), 0.0f},
                   SWIPE_DURATION, ui::MotionWay::In)
            .OnComplete([this] { ShowOnly(swipeIndex); });
    if (swipeIndex == 1 && prevBtn) prevBtn->interactable = true;
    if (swipeIndex == PAGE_COUNT - 2 && nextBtn) nextBtn->interactable = true;
    SwitchOnToggle(swipeIndex);
}

void IndicationsPan::ShowOnly(int page) {
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i]->SetActive(static_cast<int>(i) == page);
}

void IndicationsPan::SwitchOnToggle(int page) {
    for (std::size_t i = 0; i < toggles.size(); ++i)
        toggles[i]->color = static_cast<int>(i) == page ? toggleOnColor : toggleOffColor;
}

void GotItBtn::OnGotItBtnClick() {
    if (Help* help = Help::Instance()) help->OnGotItBtnClick();
}

}  // namespace quiz
