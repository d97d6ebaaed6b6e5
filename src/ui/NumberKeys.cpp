/*
 * Both functions count active children the same way, so the digit shown on a badge is the one that
 * taps its child. Neither keeps state between calls.
 */
#include "ui/NumberKeys.h"

#include "engine/app/ClickTarget.h"
#include "engine/app/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "ui/KeyboardFocus.h"

namespace ui {

void TapChildOfNumberKey(const engine::GameObject& grid) {
    for (int k = 0; k < NUMBER_KEY_COUNT; ++k) {
        if (!engine::Input::GetKeyDown(
                static_cast<engine::Key>(static_cast<int>(engine::Key::Digit1) + k)))
            continue;
        int seen = 0;
        for (std::size_t i = 0; i < grid.childCount(); ++i) {
            const engine::GameObject& child = grid.child(i);
            if (!child.activeSelf()) continue;
            // Counts active children only: with just the second child inactive, key 3 (k = 2) taps
            // the fourth.
            if (seen++ == k) {
                engine::QueueClick(engine::Runtime::Current(), child);
                return;
            }
        }
        // One key is handled per call, the lowest pressed, even when no child stands at its place.
        return;
    }
}

void ShowNumberKeyHints(const engine::GameObject& grid) {
    const bool shown = KeyboardFocus::keyboardInUse;
    int place = 0;
    for (std::size_t i = 0; i < grid.childCount() && place < NUMBER_KEY_COUNT; ++i) {
        const engine::GameObject& child = grid.child(i);
        if (!child.activeSelf()) continue;
        // The place advances before the hint checks, so a child without a badge still uses up its
        // number.
        const char key[2] = {static_cast<char>('1' + place++), '\0'};
        const NumberKeyHint* hint = child.GetComponent<NumberKeyHint>();
        if (!hint || !hint->badge) continue;
        if (hint->badge->activeSelf() != shown) hint->badge->SetActive(shown);
        if (shown && hint->label) hint->label->Set(key);
    }
}

}  // namespace ui
