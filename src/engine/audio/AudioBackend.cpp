/*
 * Gives access to a replaceable audio backend held in a ServiceSlot, whose maker function builds
 * an SdlAudioBackend; Current reads the slot and Install passes a backend to it.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/SdlAudioBackend.h"
#include "engine/platform/ServiceSlot.h"

namespace engine {
namespace {
std::shared_ptr<AudioBackend> MakeDefault() {
    return std::make_shared<SdlAudioBackend>();
}
using Slot = ServiceSlot<std::shared_ptr<AudioBackend>, MakeDefault>;
}  // namespace

std::shared_ptr<AudioBackend> AudioBackend::Current() {
    return Slot::Current();
}

void AudioBackend::Install(std::shared_ptr<AudioBackend> backend) {
    Slot::Install(std::move(backend));
}

}  // namespace engine
