/*
 * Hooks PlaySound to the button of the same object at Start; a click then passes the effects
 * switch and the button's state before the audio manager plays it.
 */
#include "core/BtnClick.h"

#include "core/AudioManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace core {

void BtnClick::Start() {
    button = gameObject().GetComponent<engine::Button>();
    if (!button) {
        engine::Log::Error("Click sound on ", gameObject().Path(), " has no button to listen to");
        return;
    }
    button->AddListener([this] { PlaySound(); });
}

void BtnClick::PlaySound() {
    AudioManager* audio = AudioManager::Instance();
    // The effects switch is tested here because Play would test only the music switch for the
    // MUSIC index.
    if (audio && audio->isSoundOn && button && button->interactable) audio->Play(soundIndex);
}

}  // namespace core
