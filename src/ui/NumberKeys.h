#pragma once
// Number keys 1 to 6 stand for the active children of an answer grid in sibling order (the order
// the grid lays them out), exactly as a tap on that child would: a key whose child a tap could not
// reach (a panel covers it, it was taken away) does nothing. While the keyboard is in use each
// child that carries a NumberKeyHint shows its key.

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace ui {

inline constexpr int NUMBER_KEY_COUNT = 6;

// On an answer button: the badge with its number key, hidden until the keyboard is used.
class NumberKeyHint : public engine::Component {
public:
    engine::GameObject* badge = nullptr;  // from the layout
    engine::Text* label = nullptr;        // from the layout
};

// Queues a tap on the child whose number key went down this frame, if any.
void TapChildOfNumberKey(const engine::GameObject& grid);
// Shows or hides the children's key badges with the keyboard, numbered in place order.
void ShowNumberKeyHints(const engine::GameObject& grid);

}  // namespace ui
