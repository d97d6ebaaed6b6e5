#pragma once
// The root object the offline ad and social clients draw their panels into. Made on first use
// in the running scene, it survives screen changes and moves itself back to the last root each
// frame, so its panels are drawn over every screen and a full-screen panel takes every touch.
// The widget helpers below build those panels from the engine's UI components.

#include <functional>
#include <string>
#include <string_view>

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace engine {

class Button;
class GameObject;
class Scene;
class Text;

class ServiceOverlay : public Component {
public:
    static constexpr const char* NAME = "ServiceOverlay";

    // The overlay root of the scene, made if missing.
    static GameObject& Obtain(Scene& scene);
    // The overlay root of the running game.
    static GameObject& Obtain();

    bool RunsWhileGamePaused() const override { return true; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    // The back key on a full-screen panel presses the panel's back button (close, cancel).
    bool ClaimBackKey();
};

// Marks the button the back key presses while its panel is the top one.
class OverlayBackButton : public Component {
public:
    Button* button = nullptr;
};

namespace overlay {

constexpr Color WHITE{255, 255, 255, 255};
constexpr Color INK{33, 33, 33, 255};
constexpr Color GREY{117, 117, 117, 255};
constexpr Color DIM{0, 0, 0, 190};

// A panel filling the screen under the overlay root, with a backdrop that catches touches.
GameObject& AddFullScreenPanel(const std::string& name, Color backdrop);
// The button the back key presses while this full-screen panel is on top.
void SetBackButton(GameObject& panel, Button& button);
// A child placed by one anchor point (0..1 of the parent) with its pivot there.
GameObject& AddBox(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                   Vec2 size);
GameObject& AddPanelImage(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                          Vec2 size, Color color, float cornerRadius);
Text& AddLabel(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size,
               std::string_view text, float fontSize, Color color, bool bold = false);
// A rounded button with a centred label (child "Label").
Button& AddButton(GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position,
                  Vec2 size, std::string_view label, Color fill, Color labelColor,
                  std::function<void()> onClick);

}  // namespace overlay
}  // namespace engine
