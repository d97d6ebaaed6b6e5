#include "engine/audio/AudioBackend.h"

#include "engine/audio/SdlMixerBackend.h"

namespace engine {
namespace {
std::shared_ptr<AudioBackend>& Slot() {
    static std::shared_ptr<AudioBackend> backend;
    return backend;
}
}  // namespace

std::shared_ptr<AudioBackend> AudioBackend::Current() {
    auto& backend = Slot();
    if (!backend) backend = std::make_shared<SdlMixerBackend>();
    return backend;
}

void AudioBackend::Install(std::shared_ptr<AudioBackend> backend) {
    Slot() = std::move(backend);
}

}  // namespace engine
