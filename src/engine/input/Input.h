#pragma once
// The input state of the current frame: the back key, the desktop keys, the letters typed on a
// keyboard, the primary pointer, the mouse wheel and the touches. The platform (or a script) feeds
// events between frames; BeginFrame turns them into this frame's state. The mouse stands for the
// first touch. Positions are canvas units, y up.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{};
    TouchPhase phase = TouchPhase::Began;
};

// The keys a desktop player uses besides the back key (Escape and Backspace press back).
// BackTab is Shift+Tab; the platform turns Alt+Enter into Fullscreen, as it does F11.
enum class Key : std::uint8_t {
    Digit1,
    Digit2,
    Digit3,
    Digit4,
    Digit5,
    Digit6,
    Enter,
    Tab,
    BackTab,
    Left,
    Right,
    Up,
    Down,
    PageUp,
    PageDown,
    Fullscreen,
};
inline constexpr int KEY_COUNT = static_cast<int>(Key::Fullscreen) + 1;

// The key a script names ("1".."6", "Enter", "Tab", "Shift+Tab", "Left", "Right", "Up", "Down",
// "PageUp", "PageDown", "F11"); nothing for another name.
std::optional<Key> KeyNamed(std::string_view name);

class Input {
public:
    Input();

    // --- What the game reads (static, like the rest of the frame state) ---
    static bool GetBackKeyDown();
    static Vec2 mousePosition();
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static int touchCount();
    static Touch GetTouch(int index);
    // The letters typed this frame, 'A' to 'Z' in typing order.
    static const std::vector<char>& GetLettersTyped();
    // Backspace this frame, on a screen that takes typed letters (see SetBackspaceErases).
    static bool GetEraseKeyDown();
    // Backspace goes back, as on a browser page, unless a screen that takes typed letters sets
    // this while it is shown: there it erases and only Escape goes back.
    static void SetBackspaceErases(bool erases);
    // The key went down this frame.
    static bool GetKeyDown(Key key);
    // The mouse wheel's turn this frame, in notches: positive away from the player (towards the
    // top of a list), and where the pointer stood.
    static float GetWheelNotches();
    static Vec2 wheelPosition();

    // --- What the platform and scripts feed ---
    void PressBack();
    void PressBackspace();
    // Letters outside A to Z (either case) are ignored.
    void TypeLetter(char letter);
    void PressKey(Key key);
    // Turns of the wheel add up until the next frame.
    void TurnWheel(Vec2 position, float notches);
    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);
    // A key standing for a tap: a press and release there, landing next frame as a tap does,
    // while the player stays on the keyboard.
    void KeyTap(Vec2 position);
    void FingerDown(int fingerId, Vec2 position);
    void FingerMove(int fingerId, Vec2 position);
    void FingerUp(int fingerId, Vec2 position);

    // Turns the events since the last frame into this frame's state.
    void BeginFrame();

    // Something drawn over the whole game (an ad card) may take the back key first: when the
    // claim returns true the game does not see the key this frame. Empty: no claim.
    void SetBackKeyClaim(std::function<bool()> claim) { backClaim = std::move(claim); }

    bool pointerPressedThisFrame() const { return pressedThisFrame; }
    // This frame's press came from a key (KeyTap), not from the player's pointer.
    bool pointerPressedByKey() const { return pressedByKey; }
    bool pointerReleasedThisFrame() const { return releasedThisFrame; }
    bool pointerHeld() const { return held; }
    Vec2 pointerPosition() const { return position; }
    // Where the press of this frame happened (the position may have moved on since).
    Vec2 pressPosition() const { return downPosition; }
    Vec2 releasePosition() const { return upPosition; }

    static Input& Current();

private:
    struct FingerEvent {
        int fingerId;
        Vec2 position;
        TouchPhase phase;
    };

    // events since the last frame
    bool backQueued = false;
    bool backspaceQueued = false;
    std::vector<char> lettersQueued;
    std::uint32_t keysQueued = 0;  // one bit per Key
    bool downQueued = false;
    bool upQueued = false;
    bool keyTapQueued = false;
    Vec2 queuedDown{};
    Vec2 queuedUp{};
    std::vector<FingerEvent> fingerEvents;
    std::function<bool()> backClaim;
    float wheelQueued = 0.0f;
    Vec2 queuedWheelAt{};

    // this frame's state
    bool backDown = false;
    bool eraseDown = false;
    bool backspaceErases = false;
    std::vector<char> lettersTyped;
    std::uint32_t keysDown = 0;
    float wheelNotches = 0.0f;
    Vec2 wheelAt{};
    bool pressedThisFrame = false;
    bool pressedByKey = false;
    bool releasedThisFrame = false;
    bool held = false;
    Vec2 position{};
    Vec2 downPosition{};
    Vec2 upPosition{};
    std::vector<Touch> touches;
    bool mouseTouchActive = false;
};

}  // namespace engine
