#pragma once
// A backend that plays nothing and writes down every play, pause, resume and stop asked of it,
// with the clip's file, volume and loop flag, so tests can say which sound was heard. Installed
// by tests in place of the SDL backend; reads no file.

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

struct AudioCall {
    enum class Kind { Play, Pause, Resume, Stop };
    Kind kind = Kind::Play;
    VoiceId voice = 0;
    std::string clip;  // the file path the clip was loaded from
    float volume = 0.0f;
    bool loop = false;

    bool operator==(const AudioCall&) const = default;
};

class RecordingAudioBackend : public AudioBackend {
public:
    const std::vector<AudioCall>& calls() const { return log; }
    void Clear() { log.clear(); }
    // How many calls of the kind named the clip: its file path, Paths::Data("sounds/tap.wav").
    int Count(AudioCall::Kind kind, std::string_view clipPath) const;

    // Whether the clip loaded from the file was loaded as streamed music.
    bool IsMusic(std::string_view clipPath) const;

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
    struct Voice {
        ClipId clip = 0;
        float volume = 0.0f;
        bool loop = false;
        bool open = false;
        bool sounding = false;
    };
    ClipId AddClip(const std::string& filePath, bool music);
    void Record(AudioCall::Kind kind, const Voice& v, VoiceId voice);
    Voice* Find(VoiceId voice);

    struct Clip {
        std::string path;
        bool music = false;
    };
    std::vector<Clip> clips;  // clip id - 1
    std::vector<Voice> voices;
    std::vector<AudioCall> log;
};

}  // namespace engine
