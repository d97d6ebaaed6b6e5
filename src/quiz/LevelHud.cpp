/*
 * Polls the level controller each frame and copies its time and position into the labels.
 * ShowCounter remembers the numbers it wrote, so the localized text is rebuilt only when the level
 * or question changes.
 */
#include "quiz/LevelHud.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/CurrentSelection.h"
#include "core/Localized.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "quiz/LevelController.h"

namespace quiz {
void LevelHud::Update() {
    const LevelController* level = LevelController::Instance();
    if (!level) return;
    if (secondsText) {
        // Rounded up, so 0.2 s left still reads 1 and 0 appears only once time is out.
        const int seconds = static_cast<int>(std::ceil(std::max(level->timeRemaining, 0.0f)));
        secondsText->SetNumber(seconds);
        secondsText->color = seconds <= WARNING_SECONDS ? warningColor : secondsColor;
    }
    if (!counterText) return;
    if (level->arithmetic) {
        counterText->gameObject().SetActive(false);
        return;
    }
    const int count = level->questionsPool ? static_cast<int>(level->questionsPool->size()) : 0;
    // Capped at the pool's size: index 5 of 5 questions reads 5, not 6, and an empty pool reads 0.
    const int question = std::min(level->currentQuestionIndex + 1, count);
    const int levelNumber = core::currentSelection.clickedLevelButtonIndex + 1;
    if (levelNumber != shownLevel || question != shownQuestion)
        ShowCounter(levelNumber, question, count);
}

void LevelHud::ShowCounter(int level, int question, int count) {
    // Update compares against these; they start at -1, so the first question is written.
    shownLevel = level;
    shownQuestion = question;
    std::string text = core::Localized("lvl_counter");
    core::FillIn(text, "{level}", level);
    core::FillIn(text, "{question}", question);
    core::FillIn(text, "{count}", count);
    counterText->Set(text);
}

}  // namespace quiz
