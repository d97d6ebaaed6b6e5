/*
 * Keeps a table of numbered sounds and plays them through one audio source per entry. The table
 * from LoadSoundTable has to be in `sounds` before Awake, which gives each entry its source and
 * reads the two switches. Play checks the switch that belongs to the index and hands on to
 * StartPlaying; Stop and Pause ignore the switches. All of them reach a source through
 * PlayableSound, so an index outside the table is logged and nothing else happens. The switches go
 * back to the preferences when the app is paused or quits.
 */
#include "core/AudioManager.h"
#include "core/ItemAt.h"

#include <stdexcept>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Json.h"
#include "engine/platform/Log.h"
#include "engine/platform/PackagedFiles.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/GameObject.h"
#include "ui/PanelSounds.h"

namespace core {
namespace {
// A number field within a float's range; a missing field keeps `out`.
bool ReadNumber(const engine::JsonValue& entry, const char* key, float& out) {
    // False means the field is there but gives no float; `out` then keeps its value and ReadEntry
    // treats the entry as damaged.
    const engine::JsonValue* value = engine::Json::Find(entry, key);
    if (!value) return true;
    const std::optional<float> number = engine::Json::AsFloat(*value);
    if (number) out = *number;
    return number.has_value();
}

// Fields are read in order, so a failure keeps what came before it: an entry whose "pitch" is bad
// still has its name, loop flag and volume, but no clip, since the clip is loaded last.
Sound ReadEntry(const engine::JsonValue& entry, std::size_t index) {
    Sound sound;
    try {
        sound.name = entry.value("name", std::string{});
        sound.loop = entry.value("loop", sound.loop);
        const std::string clip = entry.value("clip", std::string{});
        if (!ReadNumber(entry, "volume", sound.volume) || !ReadNumber(entry, "pitch", sound.pitch))
            throw std::invalid_argument("the volume and pitch must be numbers");
        // The music is long: it streams from its file instead of being decoded whole.
        if (!clip.empty())
            sound.clip = index == AudioManager::MUSIC ? engine::AudioClip::LoadMusic(clip)
                                                      : engine::AudioClip::Load(clip);
    } catch (const std::exception& e) {
        // The entry keeps its place, so the indices of the others stay right; it is silent.
        engine::Log::Error("Sound ", index, " of the sound table is damaged (", e.what(),
                           "): it stays silent");
        sound.clip.reset();
    }
    return sound;
}
}  // namespace

std::vector<Sound> AudioManager::LoadSoundTable(const std::string& path) {
    std::vector<Sound> table;
    const std::optional<std::string> text = engine::PackagedFiles::ReadAllText(path);
    if (!text) {
        engine::Log::Error("The sound table ", path, " cannot be read: the game is silent");
        return table;
    }
    std::string error;
    const std::optional<engine::JsonValue> root = engine::Json::Parse(*text, error);
    // `entries` points into `root`, so `root` must stay alive until the loop below is done.
    const engine::JsonValue* entries = root ? engine::Json::Find(*root, "sounds") : nullptr;
    if (!entries || !entries->is_array()) {
        engine::Log::Error("The sound table ", path, " has no \"sounds\" list",
                           root ? "" : " (" + error + ")", ": the game is silent");
        return table;
    }
    table.reserve(entries->size());
    // An entry's position in the list is its sound index, so each element adds exactly one entry,
    // damaged or not.
    for (std::size_t i = 0; i < entries->size(); ++i) table.push_back(ReadEntry((*entries)[i], i));
    return table;
}

void AudioManager::Awake() {
    TakeInstance(*this);
    // The callback captures nothing and looks up the current instance at each sound, so it does
    // not depend on this object staying alive.
    ui::SetPanelSoundPlayer([](ui::PanelSound sound) {
        PlaySound(sound == ui::PanelSound::Open ? OPEN_SOUND : CLOSE_SOUND);
    });
    // An entry added to `sounds` after this loop has no source, and PlayableSound turns it away.
    for (Sound& sound : sounds) {
        auto& source = gameObject().AddComponent<engine::AudioSource>();
        source.clip = sound.clip;
        source.loop = sound.loop;
        sound.source = &source;
    }
    LoadAudioPrefs();
}

void AudioManager::Start() {
    StartRoutine(OpenSoundsAfterFirstFrame());
}

engine::Routine AudioManager::OpenSoundsAfterFirstFrame() {
    // Opening the sound device and reading the effects would hold back the first frame; they
    // are ready before the first tap could need them.
    co_await engine::NextFrame{};
    for (const Sound& sound : sounds)
        if (sound.clip) sound.clip->loaded();
}

void AudioManager::OnApplicationPause(bool paused) {
    if (paused) SaveAudioState();
}

void AudioManager::OnApplicationQuit() {
    SaveAudioState();
}

// Null has two causes: an index outside the table, which is logged, and an entry that has no
// source yet, which is not.
Sound* AudioManager::PlayableSound(int soundIndex) {
    Sound* sound = ItemAt(sounds, soundIndex);
    if (sound == nullptr)
        engine::Log::Error("There is no sound ", soundIndex, " in the table of ", sounds.size(),
                           " sounds");
    return sound && sound->source ? sound : nullptr;
}

void AudioManager::PlaySound(int soundIndex) {
    if (AudioManager* audio = Instance()) audio->Play(soundIndex);
}

void AudioManager::Play(int soundIndex) {
    // The switch counts only at the moment of starting: with effects off and music on, index 4
    // plays and index 2 does not, but turning a switch off does not stop a sound already playing.
    if (soundIndex == MUSIC ? isMusicOn : isSoundOn) StartPlaying(soundIndex);
}

void AudioManager::StartPlaying(int soundIndex) {
    const Sound* sound = PlayableSound(soundIndex);
    if (!sound) return;
    // Copied at each start, so a volume or pitch changed in the table is heard the next time the
    // entry plays.
    sound->source->volume = sound->volume;
    sound->source->pitch = sound->pitch;
    sound->source->Play();
}

void AudioManager::Stop(int soundIndex) {
    if (const Sound* sound = PlayableSound(soundIndex)) sound->source->Stop();
}

void AudioManager::Pause(int soundIndex) {
    if (const Sound* sound = PlayableSound(soundIndex)) sound->source->Pause();
}

void AudioManager::SaveAudioState() {
    engine::Prefs::SetInt(SOUND_KEY, isSoundOn ? 1 : 0);
    engine::Prefs::SetInt(MUSIC_KEY, isMusicOn ? 1 : 0);
}

void AudioManager::LoadAudioPrefs() {
    // A key that was never saved counts as on, so a first run has sound; a stored 0 is off and any
    // other number is on.
    isSoundOn = !engine::Prefs::HasKey(SOUND_KEY) || engine::Prefs::GetInt(SOUND_KEY) != 0;
    isMusicOn = !engine::Prefs::HasKey(MUSIC_KEY) || engine::Prefs::GetInt(MUSIC_KEY) != 0;
}

}  // namespace core
