#pragma once
// What makes the sound: clips loaded from files, and voices that each play one clip at a time
// (one voice per AudioSource). The game uses one backend for the whole run: the SDL one,
// or a recording one that tests install in its place. Clips and sources hold a share of the
// backend that served them, so replacing it never leaves them dangling.

#include <memory>
#include <string>

namespace engine {

using ClipId = int;  // 0: no clip (the file could not be read)
using VoiceId = int;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    // 0 when the file cannot be read; the backend logs why, once per file.
    virtual ClipId LoadClip(const std::string& filePath) = 0;
    // A clip read from its file as it sounds rather than decoded whole at load, for long music.
    // One music clip sounds at a time: starting one on any voice stops the one sounding.
    virtual ClipId LoadMusic(const std::string& filePath) = 0;
    virtual void FreeClip(ClipId clip) = 0;

    virtual VoiceId OpenVoice() = 0;
    // Stops the voice and gives it back.
    virtual void CloseVoice(VoiceId voice) = 0;

    // Starts the clip from its beginning at a volume of 0..1, over and over when looping.
    virtual void Play(VoiceId voice, ClipId clip, float volume, bool loop) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice, float volume) = 0;
    virtual void Stop(VoiceId voice) = 0;
    // From Play until the clip ends or is stopped, paused or not.
    virtual bool IsSounding(VoiceId voice) const = 0;

    // The backend in use; the SDL one is opened at the first call unless one was installed.
    static std::shared_ptr<AudioBackend> Current();
    static void Install(std::shared_ptr<AudioBackend> backend);
};

}  // namespace engine
