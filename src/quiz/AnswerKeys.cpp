#include "quiz/AnswerKeys.h"

#include "engine/app/ClickTarget.h"
#include "engine/app/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "quiz/AnswerButtonHolder.h"
#include "quiz/LevelController.h"
#include "ui/KeyboardFocus.h"

namespace quiz {

void AnswerKeys::Update() {
    const LevelController* level = LevelController::Instance();
    if (!level || !level->answerButtonParent) return;
    ShowKeyHints(*level->answerButtonParent);
    if (!level->IsLevelActive()) return;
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
            if (seen++ == k) {
                engine::QueueClick(engine::Runtime::Current(), button);
                return;
            }
        }
        return;
    }
}

void AnswerKeys::ShowKeyHints(const engine::GameObject& parent) {
    const bool shown = ui::KeyboardFocus::keyboardInUse;
    int place = 0;
    for (std::size_t i = 0; i < parent.childCount() && place < KEY_COUNT; ++i) {
        const engine::GameObject& button = parent.child(i);
        if (!button.activeSelf()) continue;
        const char key[2] = {static_cast<char>('1' + place++), '\0'};
        AnswerButtonHolder* holder = button.GetComponent<AnswerButtonHolder>();
        if (!holder || !holder->keyHint) continue;
        if (holder->keyHint->activeSelf() != shown) holder->keyHint->SetActive(shown);
        if (shown && holder->keyHintText && holder->keyHintText->text != key)
            holder->keyHintText->text = key;
    }
}

}  // namespace quiz
