#pragma once
// A short message with an icon that pops up for about a second and pops away without blocking
// play. One per screen that needs it, on the screen's canvas; callers reach it through
// Instance(). A second one destroys its own object. Dies with its screen.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace ui {

class Toast : public engine::Component, public engine::SceneSingleton<Toast> {
public:
    static constexpr float EXTRA_WIDTH = 300.0f;  // beyond the message's one-line width
    static constexpr float SCALE_DURATION = 0.3f;
    static constexpr float SHOWN_FOR = 1.0f;      // from the start of the growth
    static constexpr float HIDDEN_AFTER = 0.35f;  // from the start of the shrinking

    engine::RectTransform* rectTransform = nullptr;  // its own, taken when first active
    engine::Image* ToastIcon = nullptr;              // from the layout
    engine::Text* ToastDescription = nullptr;        // from the layout
    // From the layout: the widest the toast may be (the screen less its margins; 0: no limit).
    // A message too long for it wraps onto more lines, and the toast grows taller from the
    // layout's height, so every message is drawn at the same size.
    float maxWidth = 0.0f;
    // Beside the label, in the label's rectangle: the room its icon and margins take.
    float labelInsetWidth = 0.0f;
    float labelInsetHeight = 0.0f;

    // icon: a sprite path; description: the final, localized text. A call while a toast is
    // showing replaces it at once, but the first one's ending still cuts the second short.
    void SetupAndShow(const std::string& icon, const std::string& description);
    // SetupAndShow on the screen's toast; false when the screen has none.
    static bool Show(const std::string& icon, const std::string& description);

protected:
    void Awake() override;
    void Start() override;

private:
    engine::Routine ShowSequence();
    // The width and height the message needs, at the player's text size.
    void FitToMessage();

    float layoutHeight = 0.0f;  // the least height, the layout's
};

}  // namespace ui
