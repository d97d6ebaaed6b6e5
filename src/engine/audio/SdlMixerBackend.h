#pragma once
// Sound through SDL_mixer: a clip is a loaded WAV chunk, or music streamed from its file through
// the mixer's one music stream; a voice is a mixer channel, or the music stream while it plays
// music. Opens the
// audio device when made and closes it when destroyed. Without a sound card SDL's default
// driver fails, so it retries with a fallback driver (SDL's silent 'dummy'); if that fails too
// it logs one line and every call does nothing, so the game plays on in silence.

#include <SDL_mixer.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/platform/FileBytes.h"

namespace engine {

class SdlMixerBackend : public AudioBackend {
public:
    explicit SdlMixerBackend(const std::string& fallbackDriver = "dummy");
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    bool hasDevice() const { return deviceOpen; }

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
        Mix_Chunk* chunk = nullptr;
        Mix_Music* music = nullptr;  // both nullptr once freed
        // A streamed music reads its file's bytes while it plays: they live as long as it.
        std::unique_ptr<FileBytes> musicBytes;
    };
    static bool OpenDevice();
    const Clip* Find(ClipId clip) const;
    // `read`: the file was read, so a missing clip means its bytes could not be decoded.
    ClipId Add(Clip clip, const std::string& filePath, bool read);
    bool PlaysMusic(VoiceId voice) const { return deviceOpen && voice == musicVoice; }

    std::vector<Clip> clips;                          // clip id - 1
    std::vector<bool> voiceInUse;                     // voice id = mixer channel
    VoiceId musicVoice = -1;                          // the voice that last started music
    std::unordered_set<std::string> unreadableFiles;  // not loaded again: reported once
    bool deviceOpen = false;
};

}  // namespace engine
