/*
 * Turns key presses into a moving focus and queued clicks. Each frame first settles whether the
 * keyboard is in use, then checks the ringed button, then handles moves and Enter, and last places
 * the ring. Reachability is tested by a raycast at a button's centre, so a covered button is
 * skipped. The list of reachable buttons is rebuilt only on key presses that need it, while the
 * focused button is checked every frame.
 */
#include "ui/KeyboardFocus.h"

#include <algorithm>
#include <cmath>

#include "engine/app/ClickTarget.h"
#include "engine/app/Runtime.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "ui/MainAction.h"

namespace ui {
namespace {
// Counts up from Digit1, so the six digit key codes must be consecutive.
bool AnyAnswerKey() {
    for (int k = 0; k < 6; ++k)
        if (engine::Input::GetKeyDown(
                static_cast<engine::Key>(static_cast<int>(engine::Key::Digit1) + k)))
            return true;
    return false;
}

// A null candidate gives false, so a raycast that hits nothing counts as a miss.
bool IsSelfOrDescendant(const engine::GameObject* candidate, const engine::GameObject& ancestor) {
    for (const engine::GameObject* o = candidate; o; o = o->parent())
        if (o == &ancestor) return true;
    return false;
}
}  // namespace

void KeyboardFocus::Awake() {
    TakeInstance(*this);  // the newest screen's ring
    reachable.reserve(64);
    candidates.reserve(64);
}

void KeyboardFocus::Update() {
    using engine::Input;
    using engine::Key;
    const bool next = Input::GetKeyDown(Key::Tab) || Input::GetKeyDown(Key::Right) ||
                      Input::GetKeyDown(Key::Down);
    const bool previous = Input::GetKeyDown(Key::BackTab) || Input::GetKeyDown(Key::Left) ||
                          Input::GetKeyDown(Key::Up);
    const bool enter = Input::GetKeyDown(Key::Enter);
    if (next || previous || enter || AnyAnswerKey()) keyboardInUse = true;
    const engine::Input& pointer = engine::Runtime::Current().input;
    if (pointer.pointerPressedThisFrame() && !pointer.pointerPressedByKey()) keyboardInUse = false;
    // Comes before every other use of focus in this frame, as the button may have been destroyed
    // since the last one.
    if (focus) CheckFocus();
    if (next || previous || (enter && !focus)) {
        // Only on a key press: a walk through the screen.
        CollectReachable();
        if (next || previous) MoveFocus(next ? 1 : -1);
    }
    if (enter) {
        // With no focus here, the list was rebuilt in this same update, so its pointers are
        // current.
        engine::Button* pressed = focus ? focus : MainReachable();
        if (!pressed && reachable.size() == 1) pressed = reachable[0];
        if (pressed) engine::QueueClick(engine::Runtime::Current(), pressed->gameObject());
    }
    // An active ring without focus still needs one call, which hides it.
    if (focus || (ring && ring->activeSelf())) PlaceRing();
}

void KeyboardFocus::CheckFocus() {
    const engine::GameObject* hit = engine::Runtime::Current().events.Raycast(focusCentre);
    bool alive = false;
    for (const engine::GameObject* o = hit; o && !alive; o = o->parent()) alive = o == focusObject;
    // Only after the match may focus be read; storing the new centre lets the next check follow a
    // moving button.
    if (alive && focus->interactable) {
        focusCentre = focusObject->rectTransform().CanvasCenter();
    } else {
        focus = nullptr;
        focusObject = nullptr;
    }
}

void KeyboardFocus::CollectReachable() {
    reachable.clear();
    candidates.clear();
    engine::Scene& game = scene();
    for (std::size_t i = 0; i < game.rootCount(); ++i)
        game.root(i).GetComponentsInChildren(candidates);
    const engine::EventSystem& pointer = engine::Runtime::Current().events;
    for (engine::Button* button : candidates) {
        if (!button->interactable) continue;
        const engine::GameObject& object = button->gameObject();
        if (IsSelfOrDescendant(pointer.Raycast(object.rectTransform().CanvasCenter()), object))
            reachable.push_back(button);
    }
}

engine::Button* KeyboardFocus::MainReachable() const {
    for (engine::Button* button : reachable)
        if (button->gameObject().GetComponent<MainAction>()) return button;
    return nullptr;
}

// Walks up from focusObject, so call it while the ringed object still exists.
void KeyboardFocus::DropFocusWithin(const engine::GameObject& parent) {
    if (!focusObject || !IsSelfOrDescendant(focusObject, parent)) return;
    focus = nullptr;
    focusObject = nullptr;
}

void KeyboardFocus::MoveFocus(int step) {
    if (reachable.empty()) return;
    const auto at = std::find(reachable.begin(), reachable.end(), focus);
    const int count = static_cast<int>(reachable.size());
    // Only a forward step with nothing ringed prefers the main action; a backward one starts at
    // the last button.
    engine::Button* main = at == reachable.end() && step > 0 ? MainReachable() : nullptr;
    // Adding count keeps the remainder from going negative: with 4 buttons, stepping back from 0
    // gives (0 - 1 + 4) % 4 = 3.
    int index = at == reachable.end()
                    ? (step > 0 ? 0 : count - 1)
                    : (static_cast<int>(at - reachable.begin()) + step + count) % count;
    focus = main ? main : reachable[static_cast<std::size_t>(index)];
    focusObject = &focus->gameObject();
    focusCentre = focusObject->rectTransform().CanvasCenter();
}

void KeyboardFocus::PlaceRing() {
    if (!ring) return;
    ring->SetActive(focus != nullptr);
    if (!focus) return;
    const engine::RectTransform& target = focus->gameObject().rectTransform();
    const engine::Affine2D toCanvas = target.LocalToCanvas();
    const engine::Rect local = target.LocalRect();
    // A flipped scale can swap the two corners, hence the min and abs below; a button 200 wide on
    // the canvas gets a ring 212 wide.
    const engine::Vec2 low = toCanvas.Apply(local.Min());
    const engine::Vec2 high = toCanvas.Apply(local.Max());
    engine::RectTransform& placed = ring->rectTransform();
    placed.anchoredPosition = {std::min(low.x, high.x) - RING_GAP,
                               std::min(low.y, high.y) - RING_GAP};
    placed.sizeDelta = {std::abs(high.x - low.x) + 2.0f * RING_GAP,
                        std::abs(high.y - low.y) + 2.0f * RING_GAP};
    // Over whatever was built or opened after it.
    const engine::GameObject* parent = ring->parent();
    if (parent && ring->GetSiblingIndex() + 1 != parent->childCount()) ring->SetAsLastSibling();
}

}  // namespace ui
