#pragma once
// The table of the game's numbered sounds and the effects and music switches. Lives on the
// long-lived object of screen 0 and survives every screen change, so music started on a level
// keeps playing until a screen pauses it. The latest one created is the current instance.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace core {

// One entry of the table.
struct Sound {
    std::string name;
    std::shared_ptr<engine::AudioClip> clip;  // none: the entry is silent
    float volume = 0.75f;
    float volumeVariance = 0.1f;  // not applied
    float pitch = 1.0f;
    float pitchVariance = 0.1f;  // not applied
    bool loop = false;
    engine::AudioSource* source = nullptr;  // made for this entry when the manager wakes
};

class AudioManager : public engine::Component, public engine::SceneSingleton<AudioManager> {
public:
    // The numbered sounds of the table, by what they are played for.
    static constexpr int OPEN_SOUND = 0;   // a panel opening, a tap
    static constexpr int CLOSE_SOUND = 1;  // a panel closing, going back
    static constexpr int RIGHT_SOUND = 2;
    static constexpr int WRONG_SOUND = 3;
    static constexpr int MUSIC = 4;
    static constexpr int COINS_SOUND = 5;  // coins credited
    static constexpr int END_SOUND = 6;    // the end of a level or test
    static constexpr int CLOCK_SOUND = 8;
    static constexpr int LETTER_SOUND = 9;
    static constexpr int WHEEL_STOP_SOUND = 10;
    static constexpr const char* SOUND_KEY = "Sound";
    static constexpr const char* MUSIC_KEY = "Music";
    static constexpr const char* SOUND_TABLE = "sounds.json";

    std::vector<Sound> sounds;  // the table, set before the manager wakes
    bool isSoundOn = true;
    bool isMusicOn = true;

    // Reads the table from a JSON file of the packaged data; clips that cannot be loaded are
    // logged once and stay silent. An unreadable table is logged and gives no entries.
    static std::vector<Sound> LoadSoundTable(const std::string& path);

    // Plays the entry when its switch is on: music for MUSIC, effects for every other index.
    void Play(int soundIndex);
    // Play() on the current audio manager; nothing on a screen built without the long-lived object.
    static void PlaySound(int soundIndex);
    // Plays whatever the switches say.
    void StartPlaying(int soundIndex);
    void Stop(int soundIndex);
    void Pause(int soundIndex);
    void SaveAudioState();
    void LoadAudioPrefs();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    engine::Routine OpenSoundsAfterFirstFrame();
    // The entry and its source, or nothing (logged) for an index outside the table.
    Sound* PlayableSound(int soundIndex);
};

}  // namespace core
