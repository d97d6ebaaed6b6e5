/*
 * Drives the riddle dial from two numbers: the riddle on display and the last one solved. Start
 * reads the saved progress and picks the opening riddle; after that each step changes currentIndex
 * and calls UpdateDisplay, which works out colours, marks and enabled buttons afresh. A tap on an
 * unlocked number stores the index in the static clickedRiddleIndex before the riddle screen
 * loads.
 */
#include "riddles/RiddleSelection.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/DataController.h"
#include "core/ScreenIndex.h"
#include "economy/AdsManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/Fade.h"
#include "ui/Hierarchy.h"
#include "ui/Motion.h"

namespace riddles {

void RiddleSelection::Start() {
    if (ui::Hierarchy* backStack = ui::Hierarchy::Instance())
        backStack->Push([this] { OnBackBtnClick(); });
    if (core::AudioManager* audio = core::AudioManager::Instance())
        audio->Pause(core::AudioManager::MUSIC);
    const core::DataController* data = core::DataController::Instance();
    // Without saved data -1 stands for nothing solved, which leaves riddle 0 open and locks the
    // rest.
    lastSolvedRiddle = data ? data->gameData.lastSolvedRiddleIndex : -1;
    if (nbrContour) selectionBtn = nbrContour->gameObject().GetComponent<engine::Button>();
    // With 4 as the last solved index the dial opens on index 5, shown as number 6. Once the last
    // riddle is solved there is no next one, and the dial stays on index 0.
    if (lastSolvedRiddle < LAST_RIDDLE_INDEX) currentIndex = std::max(0, lastSolvedRiddle + 1);
    UpdateDisplay();
    if (economy::AdsManager* ads = economy::AdsManager::Instance(); ads && ads->adNetworkManager)
        ads->adNetworkManager->RequestInterstaitial();
}

void RiddleSelection::UpdateDisplay() {
    if (nbr) nbr->SetNumber(currentIndex + 1);
    if (selectionBtn) selectionBtn->interactable = !IsLocked();
    const bool solved = currentIndex <= lastSolvedRiddle;
    // With 4 as the last solved index, 0 to 4 are solved, 5 is next and 6 onwards is locked.
    const engine::Color color = solved ? SOLVED_COLOR : IsLocked() ? LOCKED_COLOR : NEXT_COLOR;
    if (nbr) nbr->color = color;
    if (nbrContour) nbrContour->color = color;
    if (solvedMark) solvedMark->SetActive(solved);
    if (lockedMark) lockedMark->SetActive(IsLocked());
    if (nextBtn) nextBtn->interactable = currentIndex != LAST_RIDDLE_INDEX;
    if (previousBtn) previousBtn->interactable = currentIndex != 0;
}

void RiddleSelection::Next() {
    if (currentIndex >= LAST_RIDDLE_INDEX) return;
    TurnBtns(true);
    currentIndex += 1;
    UpdateDisplay();
}

void RiddleSelection::Previous() {
    if (currentIndex <= 0) return;
    TurnBtns(false);
    currentIndex -= 1;
    UpdateDisplay();
}

// The frame turns against its two neighbours, like meshed gears: for next it gets +60 degrees and
// the buttons -60.
void RiddleSelection::TurnBtns(bool next) {
    const float d = next ? TURN_ANGLE : -TURN_ANGLE;
    engine::RectTransform* rects[3] = {nextBtnTranform, nbrContourTransform, previousBtnTransform};
    const float turn[3] = {-d, d, -d};
    for (int i = 0; i < 3; ++i) {
        if (!rects[i]) continue;
        // From the angle reached so far, so quick taps add up.
        turns[i].Kill();
        // The new tween is kept so that the next tap can stop it. A tap that comes when a first
        // turn from 0 has reached 30 degrees aims at 90.
        turns[i] = ui::TurnTo(*rects[i], rects[i]->rotation + turn[i], TURN_DURATION);
    }
}

void RiddleSelection::OnRiddleNbrClick() {
    // Checked here too, so a locked riddle stays closed even if the number button was not found
    // and disabled.
    if (IsLocked()) return;
    clickedRiddleIndex = currentIndex;
    ui::Fade::FadeThenLoad(fade, scene(), core::RIDDLE);
}

void RiddleSelection::OnBackBtnClick() {
    ui::Fade::FadeThenLoad(fade, scene(), core::MAIN_MENU);
}

}  // namespace riddles
