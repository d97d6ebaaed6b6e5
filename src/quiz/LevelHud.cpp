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
namespace {
void ReplaceAll(std::string& text, std::string_view field, int value) {
    const std::string number = std::to_string(value);
    for (std::size_t at = text.find(field); at != std::string::npos;
         at = text.find(field, at + number.size()))
        text.replace(at, field.size(), number);
}
}  // namespace

void LevelHud::Update() {
    const LevelController* level = LevelController::Instance();
    if (!level) return;
    if (secondsText) {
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
    const int question = std::min(level->currentQuestionIndex + 1, count);
    const int levelNumber = core::currentSelection.clickedLevelButtonIndex + 1;
    if (levelNumber != shownLevel || question != shownQuestion)
        ShowCounter(levelNumber, question, count);
}

void LevelHud::ShowCounter(int level, int question, int count) {
    shownLevel = level;
    shownQuestion = question;
    std::string text = core::Localized("lvl_counter");
    ReplaceAll(text, "{level}", level);
    ReplaceAll(text, "{question}", question);
    ReplaceAll(text, "{count}", count);
    counterText->Set(text);
}

}  // namespace quiz
