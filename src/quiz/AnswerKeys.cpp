/*
 * Turns a number key into a queued click on the matching answer button while the level is active,
 * so the press takes the click path and not a direct call.
 */
#include "quiz/AnswerKeys.h"

#include "engine/app/ClickTarget.h"
#include "engine/app/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "quiz/LevelController.h"

namespace quiz {

void AnswerKeys::Update() {
    const LevelController* level = LevelController::Instance();
    if (!level || !level->IsLevelActive() || !level->answerButtonParent) return;
    for (int k = 0; k < KEY_COUNT; ++k) {
        if (!engine::Input::GetKeyDown(
                static_cast<engine::Key>(static_cast<int>(engine::Key::Digit1) + k)))
            continue;
        // The grid lays out the active buttons in sibling order.
        int seen = 0;
        const engine::GameObject& parent = *level->answerButtonParent;
        for (std::size_t i = 0; i < parent.childCount(); ++i) {
            const engine::GameObject& button = parent.child(i);
            if (!button.activeSelf()) continue;
            // Only active buttons are counted. If the second and fourth of six are inactive, key 3
            // picks the fifth child.
            if (seen++ == k) {
                engine::QueueClick(engine::Runtime::Current(), button);
                return;
            }
        }
        // The lowest pressed key settles the frame, even when it matches no button.
        return;
    }
}

}  // namespace quiz
