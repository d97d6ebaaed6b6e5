/*
 * Refreshes the key hints every frame, but lets number keys answer only while the level accepts
 * play.
 */
#include "quiz/AnswerKeys.h"

#include "quiz/LevelController.h"
#include "ui/NumberKeys.h"

namespace quiz {

void AnswerKeys::Update() {
    const LevelController* level = LevelController::Instance();
    if (!level || !level->answerButtonParent) return;
    ui::ShowNumberKeyHints(*level->answerButtonParent);
    if (level->IsLevelActive()) ui::TapChildOfNumberKey(*level->answerButtonParent);
}

}  // namespace quiz
