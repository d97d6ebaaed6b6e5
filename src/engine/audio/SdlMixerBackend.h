#pragma once
// Sound through SDL_mixer: a clip is a loaded WAV chunk, a voice is a mixer channel. Opens the
// audio device when made and closes it when destroyed. Without a sound card SDL's default
// driver fails, so it retries with a fallback driver (SDL's silent 'dummy'); if that fails too
// it logs one line and every call does nothing, so the game plays on in silence.

#include <string>
#include <unordered_set>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerBackend : public AudioBackend {
public:
    explicit SdlMixerBackend(const std::string& fallbackDriver = "dummy");
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    bool hasDevice() const { return deviceOpen; }

    ClipId LoadClip(const std::string& filePath) override;
    void FreeClip(ClipId clip) override;
    VoiceId OpenVoice() override;
    void CloseVoice(VoiceId voice) override;
    void Play(VoiceId voice, ClipId clip, float volume, bool loop) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice, float volume) override;
    void Stop(VoiceId voice) override;
    bool IsSounding(VoiceId voice) const override;

private:
    static bool OpenDevice();
    Mix_Chunk* Chunk(ClipId clip) const;

    std::vector<Mix_Chunk*> chunks;                   // clip id - 1; nullptr once freed
    std::vector<bool> voiceInUse;                     // voice id = mixer channel
    std::unordered_set<std::string> unreadableFiles;  // not loaded again: reported once
    bool deviceOpen = false;
};

}  // namespace engine
