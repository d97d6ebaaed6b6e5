#pragma once
// Keyboard play of a screen: Tab and the arrow keys move a visible ring through the buttons a tap
// could reach now (those of the panel on top, as nothing covers them), Enter presses the ringed
// button, or with nothing ringed the main action (ui/MainAction) in reach, else the only reachable
// button; the first Tab stop is the main action in reach. One per screen, on its canvas; the
// ring is a child object it places over the focused button. Dies with its screen.

#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace ui {

class KeyboardFocus : public engine::Component, public engine::SceneSingleton<KeyboardFocus> {
public:
    static constexpr float RING_GAP = 6.0f;  // between the button's edge and the ring

    engine::GameObject* ring = nullptr;  // from the layout: drawn over the focused button
    // The player is playing from the keyboard: set by a key this reads or an answer key, cleared
    // by a tap. Kept across screens for the run.
    static inline bool keyboardInUse = false;

    // The ringed button, or nullptr while nothing is ringed.
    const engine::Button* focused() const { return focus; }
    // Takes the ring off a button under `parent` (pooled buttons refilled with new content).
    void DropFocusWithin(const engine::GameObject& parent);

protected:
    void Awake() override;
    void Update() override;

private:
    // The buttons a tap reaches now, in drawing order.
    void CollectReachable();
    // The ringed button is still where a tap reaches it; otherwise the ring is dropped.
    void CheckFocus();
    void MoveFocus(int step);
    // The main action among the reachable buttons, or nullptr.
    engine::Button* MainReachable() const;
    void PlaceRing();

    std::vector<engine::Button*> reachable;
    std::vector<engine::Button*> candidates;
    engine::Button* focus = nullptr;
    // Where the ringed button was last seen. A pointer catcher hit there whose parents include
    // the ringed object proves the object still lives, so nothing is read through a stale pointer.
    engine::GameObject* focusObject = nullptr;
    engine::Vec2 focusCentre{};
};

}  // namespace ui
