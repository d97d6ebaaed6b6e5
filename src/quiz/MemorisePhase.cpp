/*
 * Runs the timed look at what must be remembered. Begin keeps a pointer to the question, Update
 * drains its seconds while the level is active, and at zero the phase ends and the level asks the
 * question. That pointer also marks the phase as running, so the question must stay in place until
 * Cancel clears it.
 */
#include "quiz/MemorisePhase.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <string>

#include "core/Localized.h"
#include "drawing/DrawDisplayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quiz/LevelController.h"

namespace quiz {

bool MemorisePhase::Begin(const core::CompleteQuestionData& next) {
    if (!next.memorise.IsShown()) {
        // Ends any phase still running, which brings the play controls back.
        Cancel();
        return false;
    }
    question = &next;
    secondsLeft = next.memorise.seconds;
    // No countdown value equals -1, so the first update writes the label.
    shownSeconds = -1;
    // A pad left open by the last question would hide what is to be remembered.
    if (drawingPad && drawingPad->IsInDrawMode()) drawingPad->OnExitDrawMode();
    ShowPlayControls(false);
    ShowStep(0);
    UpdateCountdown();
    return true;
}

void MemorisePhase::Cancel() {
    // With no phase running, the controls are left as they are.
    if (!question) return;
    question = nullptr;
    ShowPlayControls(true);
}

void MemorisePhase::ShowPlayControls(bool show) {
    if (countdown) countdown->SetActive(!show);
    if (helpBar) helpBar->SetActive(show);
    if (pencil) pencil->SetActive(show);
}

void MemorisePhase::ShowStep(int step) {
    LevelController* level = LevelController::Instance();
    if (!level || !question) return;
    shownStep = step;
    const std::span<const core::QuestionItemData> items(question->memorise.items);
    if (stepText) {
        stepText->gameObject().SetActive(question->memorise.oneByOne);
        if (question->memorise.oneByOne) {
            std::string text = core::Localized("memorise_step");
            core::FillIn(text, "{step}", step + 1);
            core::FillIn(text, "{count}", static_cast<int>(items.size()));
            stepText->Set(text);
        }
    }
    level->ShowMemorised(
        question->memorise.oneByOne ? items.subspan(static_cast<std::size_t>(step), 1) : items);
}

void MemorisePhase::Update() {
    if (!question) return;
    const LevelController* level = LevelController::Instance();
    if (!level || !level->IsLevelActive()) return;
    secondsLeft -= engine::Time::deltaTime;
    if (secondsLeft <= 0.0f) {
        // Cancel comes first, so the play controls are back when the question is asked. It also
        // clears the pointer that the code below reads, hence the return.
        Cancel();
        LevelController::Instance()->AskQuestion();
        return;
    }
    if (question->memorise.oneByOne) {
        const int count = static_cast<int>(question->memorise.items.size());
        const float elapsed = question->memorise.seconds - secondsLeft;
        // With 5 items over 10 seconds and 4.5 left, 5.5 have passed: 0.55 * 5 = 2.75, so step 2,
        // the third item. The cap keeps rounding near the end from going past the last item.
        const int step = std::min(
            static_cast<int>(elapsed / question->memorise.seconds * static_cast<float>(count)),
            count - 1);
        if (step != shownStep) ShowStep(step);
    }
    UpdateCountdown();
}

void MemorisePhase::UpdateCountdown() {
    if (countdownBar)
        countdownBar->fillAmount = std::clamp(secondsLeft / question->memorise.seconds, 0.0f, 1.0f);
    // Rounded up, so 2.1 seconds left reads 3 and the label does not show 0 during the phase.
    const int seconds = static_cast<int>(std::ceil(secondsLeft));
    if (secondsText && seconds != shownSeconds) {
        shownSeconds = seconds;
        secondsText->SetNumber(seconds);
    }
}

}  // namespace quiz
