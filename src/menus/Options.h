#pragma once
// The options panel: sound and music switches that act at once, and a chooser between English
// and French that takes effect when the panel closes (texts, explanations and every label that
// follows the language switch over together). A change is written to disk when the panel
// closes. One per screen that shows switches; on the level screen it carries only the pause
// panel's switches. Dies with its screen.

#include <array>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ui {
class Fade;
class SlidingPan;
class ToggleButton;
}  // namespace ui

namespace menus {

class Options : public engine::Component, public engine::SceneSingleton<Options> {
public:
    bool playMusic = false;                   // layout: the music plays on this screen
    ui::ToggleButton* soundToggle = nullptr;  // from the layout
    ui::ToggleButton* musicToggle = nullptr;  // from the layout
    ui::ToggleButton* adsToggle = nullptr;    // optional: the house ads switch
    engine::Text* langText = nullptr;         // optional: no language chooser without it
    engine::Button* nextLangBtn = nullptr;
    engine::Button* previousLangBtn = nullptr;
    std::string infoSprite;                // icon of the "language changed" toast
    ui::SlidingPan* slidingPan = nullptr;  // its own, taken when it first becomes active
    std::array<std::string, 2> languages{"English", "Français"};
    bool langEn = true;  // the choice pending while the panel is open
    // Layout: the screen built again, behind `fade`, when the panel closes on a new text size,
    // so that its texts get the room laid out for that size (-1: none).
    int relayoutScreen = -1;
    ui::Fade* fade = nullptr;

    void OpenPan();
    void ClosePan();
    void NextLanguage();
    void PreviousLanguage();
    void SwipeLang();
    void OnSoundToggleClick(bool toggleState);
    void OnMusicToggleClick(bool toggleState);
    void OnAdsToggleClick(bool toggleState);
    // Shows the stored settings on the switches without raising their events.
    void RefreshToggleBtns();
    void RefreshLanguage();

protected:
    void Awake() override;

private:
    // What the switches and the language showed when the panel opened.
    struct Shown {
        bool sound = true;
        bool music = true;
        bool ads = true;
        bool langEn = true;
        bool operator==(const Shown&) const = default;
    };
    Shown Current() const;
    // Writes the settings and the save when the panel closes on a change.
    void KeepChanges();

    Shown openedWith;
    int builtTextSize = 0;  // the text size the screen was laid out for
};

}  // namespace menus
