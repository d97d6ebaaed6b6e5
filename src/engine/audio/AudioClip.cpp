#include "engine/audio/AudioClip.h"

#include "engine/platform/Paths.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& dataRelativePath) {
    return std::shared_ptr<AudioClip>(new AudioClip(dataRelativePath, &AudioBackend::LoadClip));
}

std::shared_ptr<AudioClip> AudioClip::LoadMusic(const std::string& dataRelativePath) {
    return std::shared_ptr<AudioClip>(new AudioClip(dataRelativePath, &AudioBackend::LoadMusic));
}

AudioClip::AudioClip(std::string name, Loader load) : clipName(std::move(name)), loader(load) {}

AudioClip::~AudioClip() {
    if (clip != 0) owner->FreeClip(clip);
}

void AudioClip::Read() const {
    if (owner) return;
    owner = AudioBackend::Current();
    clip = ((*owner).*loader)(Paths::Data(clipName));
}

const std::shared_ptr<AudioBackend>& AudioClip::backend() const {
    Read();
    return owner;
}

ClipId AudioClip::id() const {
    Read();
    return clip;
}

}  // namespace engine
