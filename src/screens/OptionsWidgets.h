#pragma once
// The options panel (sound, music, house ads, language), the sound and music switches alone for a
// pause panel, and the credits panel. The main menu builds the first and the last; the level screen
// puts the switches in its pause panel and refreshes them through Options::Instance() each time
// the pause panel opens.

#include "engine/scene/GameObject.h"

namespace menus {
class CreditsPan;
class Options;
}  // namespace menus
namespace ui {
class DarkBackgroundFader;
}

namespace screens {

// A pop-in card ("OptionsPanel") with the sound, music and house ads switches and the language
// chooser.
menus::Options& MakeOptionsPanel(engine::GameObject& canvas, ui::DarkBackgroundFader& backdrop,
                                 bool playMusic);
// Two rows ("SoundRow", "MusicRow", `width` × 200 in all) under a "Switches" child of `parent`,
// with the screen's Options on it. Place the returned component's rectTransform.
// Options::Instance() is this one once the switches have been active (at the latest when their
// panel opens): call RefreshToggleBtns() right after opening the panel.
menus::Options& MakeSoundSwitches(engine::GameObject& parent, bool playMusic, float width = 480.0f);
menus::CreditsPan& MakeCreditsPanel(engine::GameObject& canvas, ui::DarkBackgroundFader& backdrop);

}  // namespace screens
