#include "engine/audio/AudioClip.h"

#include "engine/platform/Paths.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& dataRelativePath) {
    return Open(dataRelativePath, &AudioBackend::LoadClip);
}

std::shared_ptr<AudioClip> AudioClip::LoadMusic(const std::string& dataRelativePath) {
    return Open(dataRelativePath, &AudioBackend::LoadMusic);
}

std::shared_ptr<AudioClip> AudioClip::Open(const std::string& dataRelativePath, Loader load) {
    std::shared_ptr<AudioBackend> backend = AudioBackend::Current();
    const ClipId id = ((*backend).*load)(Paths::Data(dataRelativePath));
    return std::shared_ptr<AudioClip>(new AudioClip(dataRelativePath, std::move(backend), id));
}

AudioClip::AudioClip(std::string name, std::shared_ptr<AudioBackend> backend, ClipId id)
    : clipName(std::move(name)), owner(std::move(backend)), clip(id) {}

AudioClip::~AudioClip() {
    if (clip != 0) owner->FreeClip(clip);
}

}  // namespace engine
