/*
 * Keeps one function pointer for the whole program; a later install replaces it, and null silences
 * panels.
 */
#include "ui/PanelSounds.h"

namespace ui {
namespace {
PanelSoundPlayer installedPlayer = nullptr;
}  // namespace

void SetPanelSoundPlayer(PanelSoundPlayer player) {
    installedPlayer = player;
}

void PlayPanelSound(PanelSound sound) {
    if (installedPlayer) installedPlayer(sound);
}

}  // namespace ui
