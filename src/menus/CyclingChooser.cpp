/*
 * A tap runs `advance` before `describe`, so the label shows the value just stored; an unset
 * callback is skipped.
 */
#include "menus/CyclingChooser.h"

#include "core/AudioManager.h"
#include "engine/ui/Text.h"

namespace menus {

void CyclingChooser::OnEnable() {
    Show();
}

void CyclingChooser::OnClick() {
    core::AudioManager::PlaySound(core::AudioManager::OPEN_SOUND);
    if (advance) advance();
    Show();
}

void CyclingChooser::Show() {
    if (describe && label) label->Set(describe());
}

}  // namespace menus
