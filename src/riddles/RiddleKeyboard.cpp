#include "riddles/RiddleKeyboard.h"

#include "engine/input/Input.h"
#include "riddles/RiddlesLevelController.h"
#include "ui/Hierarchy.h"

namespace riddles {
namespace {
// Only the screen's own back action is on the stack: no panel lies over the riddle.
bool NothingOpen() {
    const ui::Hierarchy* backStack = ui::Hierarchy::Instance();
    return !backStack || backStack->size() <= 1;
}
}  // namespace

void RiddleKeyboard::OnEnable() {
    engine::Input::SetBackspaceErases(true);
}

void RiddleKeyboard::OnDisable() {
    engine::Input::SetBackspaceErases(false);
}

void RiddleKeyboard::Update() {
    // Over a panel (a miss, the pause panel) Backspace is the back key again, from the next frame.
    engine::Input::SetBackspaceErases(NothingOpen());
    if (!controller || !NothingOpen()) return;
    for (const char letter : engine::Input::GetLettersTyped()) controller->OnLetterTyped(letter);
    if (engine::Input::GetEraseKeyDown()) controller->OnEraseKey();
}

}  // namespace riddles
