#pragma once
// A player of one clip, attached to an object: volume, pitch and loop are read when it is told
// to play. It holds a voice of the clip's backend from its first Play until it is destroyed,
// and goes quiet when its object is deactivated.

#include <memory>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // only 1 is played as asked: other pitches play at normal speed
    bool loop = false;

    ~AudioSource() override;

    // Starts the clip from its beginning, or carries on where Pause left it.
    void Play();
    void Pause();
    void Stop();
    // Sounding now: started, not paused, not yet at its end.
    bool isPlaying() const;

protected:
    void OnDisable() override { Stop(); }

private:
    void TakeVoiceOf(const std::shared_ptr<AudioBackend>& wanted);

    std::shared_ptr<AudioBackend> backend;
    VoiceId voice = 0;
    std::shared_ptr<AudioClip>
        voiceClip;  // the clip last started on the voice, kept while it sounds
    bool paused = false;
};

}  // namespace engine
