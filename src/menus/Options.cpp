/*
 * Applies sound, music and ads switches at once but holds the language as a pending choice until
 * the panel closes. OpenPan copies the current settings into the panel and remembers them;
 * ClosePan switches the language if needed, saves if anything differs from what was remembered,
 * closes the panel and may rebuild the screen for a new text size. That order matters, since the
 * comparison has to see the language after the switch.
 */
#include "menus/Options.h"

#include "core/AudioManager.h"
#include "core/DataController.h"
#include "core/LocalizationManager.h"
#include "economy/HouseAds.h"
#include "engine/platform/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menus/MenuText.h"
#include "ui/Fade.h"
#include "ui/ReadingOptions.h"
#include "ui/SlidingPan.h"
#include "ui/Toast.h"
#include "ui/ToggleButton.h"

namespace menus {

void Options::Awake() {
    // The duplicate returns before subscribing, so its object's switches never call into it.
    if (!ClaimInstance(*this)) {
        scene().Destroy(gameObject());
        return;
    }
    slidingPan = gameObject().GetComponent<ui::SlidingPan>();
    builtTextSize = ui::TextSizePercent();
    // The switches die with the panel, so the subscriptions never outlive this component.
    if (soundToggle)
        soundToggle->OnToggle.Subscribe([this](bool state) { OnSoundToggleClick(state); });
    if (musicToggle)
        musicToggle->OnToggle.Subscribe([this](bool state) { OnMusicToggleClick(state); });
    if (adsToggle) adsToggle->OnToggle.Subscribe([this](bool state) { OnAdsToggleClick(state); });
}

// Without an audio manager, sound and music keep their default of true, so they do not count as
// changed as long as it is missing both times.
Options::Shown Options::Current() const {
    Shown shown;
    if (const core::AudioManager* audio = core::AudioManager::Instance()) {
        shown.sound = audio->isSoundOn;
        shown.music = audio->isMusicOn;
    }
    shown.ads = economy::HouseAdsOn();
    shown.langEn = core::DataController::PlaysInEnglish();
    return shown;
}

void Options::KeepChanges() {
    if (Current() != openedWith) core::DataController::SaveCheckpoint();
}

void Options::OpenPan() {
    // Starts again from the language the game plays in.
    langEn = core::DataController::PlaysInEnglish();
    // The panel gets this component's ClosePan, so closing through that callback also applies the
    // language and saves.
    if (slidingPan) slidingPan->OpenPan([this] { ClosePan(); }, true);
    RefreshToggleBtns();
    RefreshLanguage();
    // KeepChanges compares against this snapshot: a switch turned off and on again counts as no
    // change.
    openedWith = Current();
}

void Options::RefreshToggleBtns() {
    const core::AudioManager* audio = core::AudioManager::Instance();
    if (audio == nullptr) return;
    if (soundToggle) soundToggle->RefreshToggleState(audio->isSoundOn);
    if (musicToggle) musicToggle->RefreshToggleState(audio->isMusicOn);
    if (adsToggle) adsToggle->RefreshToggleState(economy::HouseAdsOn());
}

void Options::RefreshLanguage() {
    if (langText) langText->Set(languages[langEn ? 0 : 1]);
    // With two languages each arrow leads one way: "next" from English to French, "previous" back.
    if (nextLangBtn) nextLangBtn->interactable = langEn;
    if (previousLangBtn) previousLangBtn->interactable = !langEn;
}

void Options::OnSoundToggleClick(bool toggleState) {
    core::AudioManager* audio = core::AudioManager::Instance();
    if (audio == nullptr) return;
    audio->isSoundOn = toggleState;
    // A switch sticks at once, whichever panel carries it.
    audio->SaveAudioState();
}

void Options::OnMusicToggleClick(bool toggleState) {
    core::AudioManager* audio = core::AudioManager::Instance();
    if (audio == nullptr) return;
    audio->isMusicOn = toggleState;
    audio->SaveAudioState();
    // The setting is stored on every screen, but playback changes only where the layout says music
    // plays.
    if (!playMusic) return;
    if (toggleState) {
        audio->Play(core::AudioManager::MUSIC);
    } else {
        audio->Pause(core::AudioManager::MUSIC);
    }
}

void Options::OnAdsToggleClick(bool toggleState) {
    economy::SetHouseAdsOn(toggleState);
}

void Options::SwipeLang() {
    core::AudioManager::PlaySound(core::AudioManager::OPEN_SOUND);
    // Changes only the pending choice and its label; the game's texts follow in ClosePan.
    langEn = !langEn;
    RefreshLanguage();
}

void Options::NextLanguage() {
    if (langEn) SwipeLang();
}

void Options::PreviousLanguage() {
    if (!langEn) SwipeLang();
}

void Options::ClosePan() {
    const core::DataController* data = core::DataController::Instance();
    core::LocalizationManager* localization = core::LocalizationManager::Instance();
    // Compared with the language in use, so going to French and back to English before closing
    // switches nothing.
    if (data && localization && langEn != core::DataController::PlaysInEnglish()) {
        if (localization->SwitchLanguage(langEn)) {
            // The player's choice now rules over the system language at every start.
            engine::Prefs::SetInt(core::LocalizationManager::LANGUAGE_CHOSEN_KEY, 1);
            ui::Toast::Show(infoSprite, localization->LabelText("l_c"));
        } else {
            // The other language's file is unusable: the game stays in the language it has.
            engine::Log::Error("The language was not changed: ", localization->loadError);
            // Drops the failed choice, so `langEn` matches the game again.
            langEn = core::DataController::PlaysInEnglish();
        }
    }
    KeepChanges();
    if (slidingPan) slidingPan->ClosePan();
    // If the screen was built at 100 and the size is now 125, it is loaded again; a negative
    // `relayoutScreen` turns this off.
    if (relayoutScreen >= 0 && ui::TextSizePercent() != builtTextSize)
        ui::Fade::FadeThenLoad(fade, scene(), relayoutScreen);
}

}  // namespace menus
