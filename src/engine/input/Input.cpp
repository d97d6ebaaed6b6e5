/*
 * Gathers events in queued fields as they arrive; BeginFrame then moves them into the fields the
 * static getters read and empties the queues, so a press shows for one frame. The pointer position
 * is the exception: pointer events write it at once. The getters go through one current instance,
 * so an Input must be constructed before the first read. Real fingers take precedence over the
 * touch made from the mouse.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <cassert>

namespace engine {
namespace {
Input* current = nullptr;

// Digit1 is bit 0 and Fullscreen bit 15; the 32-bit masks have room for 32 keys.
constexpr std::uint32_t Bit(Key key) {
    return 1u << static_cast<unsigned>(key);
}
}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
    static constexpr struct {
        std::string_view name;
        Key key;
    } NAMES[] = {{"1", Key::Digit1},      {"2", Key::Digit2},      {"3", Key::Digit3},
                 {"4", Key::Digit4},      {"5", Key::Digit5},      {"6", Key::Digit6},
                 {"Enter", Key::Enter},   {"Tab", Key::Tab},       {"Shift+Tab", Key::BackTab},
                 {"Left", Key::Left},     {"Right", Key::Right},   {"Up", Key::Up},
                 {"Down", Key::Down},     {"PageUp", Key::PageUp}, {"PageDown", Key::PageDown},
                 {"F11", Key::Fullscreen}};
    for (const auto& entry : NAMES)
        if (entry.name == name) return entry.key;
    return std::nullopt;
}

Input::Input() {
    fingerEvents.reserve(16);
    touches.reserve(16);
    lettersQueued.reserve(16);
    lettersTyped.reserve(16);
    // The instance made last is the one the static getters read.
    current = this;
}

Input& Input::Current() {
    assert(current && "Input: read before the frame loop created its input state");
    return *current;
}

bool Input::GetBackKeyDown() {
    return Current().backDown;
}
Vec2 Input::mousePosition() {
    return Current().position;
}
// Button 0 is the only one tracked; other numbers read as not pressed.
bool Input::GetMouseButton(int button) {
    return button == 0 && Current().held;
}
bool Input::GetMouseButtonDown(int button) {
    return button == 0 && Current().pressedThisFrame;
}
bool Input::GetMouseButtonUp(int button) {
    return button == 0 && Current().releasedThisFrame;
}
int Input::touchCount() {
    return static_cast<int>(Current().touches.size());
}
Touch Input::GetTouch(int index) {
    const auto& list = Current().touches;
    assert(index >= 0 && static_cast<std::size_t>(index) < list.size() &&
           "GetTouch: index past touchCount");
    return list[static_cast<std::size_t>(index)];
}

const std::vector<char>& Input::GetLettersTyped() {
    return Current().lettersTyped;
}
bool Input::GetEraseKeyDown() {
    return Current().eraseDown;
}
void Input::SetBackspaceErases(bool erases) {
    Current().backspaceErases = erases;
}

bool Input::GetKeyDown(Key key) {
    return (Current().keysDown & Bit(key)) != 0;
}

float Input::GetWheelNotches() {
    return Current().wheelNotches;
}
Vec2 Input::wheelPosition() {
    return Current().wheelAt;
}

void Input::PressBack() {
    backQueued = true;
}

void Input::PressBackspace() {
    backspaceQueued = true;
}

void Input::TypeLetter(char letter) {
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter >= 'A' && letter <= 'Z') lettersQueued.push_back(letter);
}

void Input::PressKey(Key key) {
    keysQueued |= Bit(key);
}

void Input::TurnWheel(Vec2 p, float notches) {
    wheelQueued += notches;
    queuedWheelAt = p;
}

void Input::PointerDown(Vec2 p) {
    // A pointer press that follows a key tap before the next frame takes over, so the press no
    // longer counts as the key's.
    keyTapQueued = false;
    downQueued = true;
    queuedDown = p;
    position = p;
}

void Input::PointerMove(Vec2 p) {
    position = p;
}

void Input::PointerUp(Vec2 p) {
    upQueued = true;
    queuedUp = p;
    position = p;
}

void Input::KeyTap(Vec2 p) {
    PointerDown(p);
    PointerUp(p);
    // Set last, because PointerDown clears it.
    keyTapQueued = true;
}

void Input::FingerDown(int id, Vec2 p) {
    fingerEvents.push_back({id, p, TouchPhase::Began});
}
void Input::FingerMove(int id, Vec2 p) {
    fingerEvents.push_back({id, p, TouchPhase::Moved});
}
void Input::FingerUp(int id, Vec2 p) {
    fingerEvents.push_back({id, p, TouchPhase::Ended});
}

void Input::BeginFrame() {
    // Backspace gets its meaning here, from the setting in force as the frame begins, not when the
    // key was pressed.
    eraseDown = backspaceQueued && backspaceErases;
    backDown = backQueued || (backspaceQueued && !backspaceErases);
    backQueued = backspaceQueued = false;
    // The claim is called only when back is down, and before the game can read the key.
    if (backDown && backClaim && backClaim()) backDown = false;
    // After the swap the queue holds the previous frame's letters, hence the clear; both buffers
    // keep their capacity.
    lettersTyped.swap(lettersQueued);
    lettersQueued.clear();
    keysDown = keysQueued;
    keysQueued = 0;
    wheelNotches = wheelQueued;
    wheelAt = queuedWheelAt;
    wheelQueued = 0.0f;
    pressedThisFrame = downQueued;
    pressedByKey = downQueued && keyTapQueued;
    keyTapQueued = false;
    releasedThisFrame = upQueued;
    // The press is handled before the release, so a tap that falls between two frames raises both
    // flags and leaves held false.
    if (downQueued) {
        held = true;
        downPosition = queuedDown;
    }
    if (upQueued) {
        held = false;
        upPosition = queuedUp;
    }
    downQueued = upQueued = false;

    // Touches of the last frame move on: ended ones leave, the rest stand still until moved.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches) t.phase = TouchPhase::Stationary;

    if (!fingerEvents.empty()) mouseTouchActive = false;
    for (const FingerEvent& e : fingerEvents) {
        auto it = std::find_if(touches.begin(), touches.end(),
                               [&](const Touch& t) { return t.fingerId == e.fingerId; });
        if (e.phase == TouchPhase::Began) {
            // A second Began for a finger still listed is dropped, which keeps one touch per
            // finger id.
            if (it == touches.end()) touches.push_back({e.fingerId, e.position, TouchPhase::Began});
        } else if (it != touches.end()) {
            it->position = e.position;
            // A finger that lands at (10, 10) and moves to (14, 10) before the frame reads as
            // Began at (14, 10), so its start is not lost. Ended does replace Began: a quick
            // finger tap shows up only as Ended.
            if (it->phase != TouchPhase::Began || e.phase == TouchPhase::Ended) it->phase = e.phase;
        }
    }
    // Fingers resting without events still count as in use, so the mouse cannot replace their
    // touches.
    const bool fingersInUse = !fingerEvents.empty() || (!touches.empty() && !mouseTouchActive);
    fingerEvents.clear();
    if (fingersInUse) return;

    // The mouse stands for the first touch.
    if (pressedThisFrame) {
        touches.assign(1, Touch{0, downPosition, TouchPhase::Began});
        mouseTouchActive = true;
        // A tap within one frame gives a single touch that is already Ended.
        if (releasedThisFrame) touches[0].phase = TouchPhase::Ended;
    } else if (mouseTouchActive && !touches.empty()) {
        Touch& t = touches[0];
        if (releasedThisFrame) {
            t.phase = TouchPhase::Ended;
            // The release point is used because the position may have moved on since.
            t.position = upPosition;
        } else if (!(t.position == position)) {
            t.phase = TouchPhase::Moved;
            t.position = position;
        }
    }
    if (touches.empty()) mouseTouchActive = false;
}

}  // namespace engine
