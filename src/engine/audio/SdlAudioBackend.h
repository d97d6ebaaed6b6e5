#pragma once
// Sound through SDL's audio device and our own Mixer: an effect is a WAV file decoded once into
// the device's format; music plays from its mapped file as it sounds; a voice is a mixer voice.
// Opens the device when made and closes it when destroyed. Without a sound card SDL's default
// driver fails, so it retries with a fallback driver (SDL's silent 'dummy'); if that fails too
// it logs one line and every call does nothing, so the game plays on in silence.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/Mixer.h"
#include "engine/platform/FileBytes.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    explicit SdlAudioBackend(const std::string& fallbackDriver = "dummy");
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool hasDevice() const { return device != 0; }

    ClipId LoadClip(const std::string& filePath) override;
    ClipId LoadMusic(const std::string& filePath) override;
    void FreeClip(ClipId clip) override;
    VoiceId OpenVoice() override;
    void CloseVoice(VoiceId voice) override;
    void Play(VoiceId voice, ClipId clip, float volume, bool loop) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    bool IsSounding(VoiceId voice) const override;

private:
    struct Clip {
        PcmSamples samples;                 // empty once freed
        std::vector<std::uint8_t> decoded;  // an effect's samples
        // A streamed music's file, read by the mixer while it plays: it lives as long as the clip.
        std::unique_ptr<FileBytes> musicBytes;
    };
    // Holds the device's lock for its life, so the mixer never mixes half a change.
    class Lock {
    public:
        explicit Lock(SDL_AudioDeviceID device) : device(device) { SDL_LockAudioDevice(device); }
        ~Lock() { SDL_UnlockAudioDevice(device); }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        SDL_AudioDeviceID device;
    };

    bool OpenDevice();
    static void MixInto(void* backend, Uint8* stream, int length);
    const Clip* Find(ClipId clip) const;
    // `read`: the file was read, so a missing clip means its bytes could not be decoded.
    ClipId Add(Clip clip, const std::string& filePath, bool read, const char* why);
    std::vector<std::uint8_t> Decode(const std::vector<std::uint8_t>& wav) const;
    bool Usable(VoiceId voice) const {
        return device != 0 && voice >= 0 && static_cast<std::size_t>(voice) < voiceInUse.size();
    }

    SDL_AudioDeviceID device = 0;
    std::unique_ptr<Mixer> mixer;                     // made once the device says its rate
    std::vector<Clip> clips;                          // clip id - 1
    std::vector<bool> voiceInUse;                     // voice id = mixer voice
    VoiceId musicVoice = -1;                          // the voice that last started music
    std::unordered_set<std::string> unreadableFiles;  // not loaded again: reported once
};

}  // namespace engine
