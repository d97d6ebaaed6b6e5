#pragma once
// The sounds of a panel opening and closing (ui/SlidingPan). The game's audio table lives a floor
// above, so its manager installs the player when it wakes; until one has, panels move silently.

namespace ui {

enum class PanelSound { Open, Close };

using PanelSoundPlayer = void (*)(PanelSound);

void SetPanelSoundPlayer(PanelSoundPlayer player);
void PlayPanelSound(PanelSound sound);

}  // namespace ui
