#include "engine/audio/AudioClip.h"

#include "engine/platform/Paths.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& dataRelativePath) {
    std::shared_ptr<AudioBackend> backend = AudioBackend::Current();
    const ClipId id = backend->LoadClip(Paths::Data(dataRelativePath));
    return std::shared_ptr<AudioClip>(new AudioClip(dataRelativePath, std::move(backend), id));
}

AudioClip::AudioClip(std::string name, std::shared_ptr<AudioBackend> backend, ClipId id)
    : clipName(std::move(name)), owner(std::move(backend)), clip(id) {}

AudioClip::~AudioClip() {
    if (clip != 0) owner->FreeClip(clip);
}

}  // namespace engine
