/*
 * Resolves a path against the packaged data folder, has the current backend load the file and
 * wraps the returned id in a shared clip. The clip holds on to that backend and gives the id back
 * to it when its last user lets go.
 */
#include "engine/audio/AudioClip.h"

#include "engine/platform/Log.h"
#include "engine/platform/PackagedPath.h"
#include "engine/platform/Paths.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& dataRelativePath) {
    std::shared_ptr<AudioBackend> backend = AudioBackend::Current();
    std::string reason;
    std::optional<std::string> file =
        PackagedPath::Resolve(Paths::DataPath(), dataRelativePath, reason);
    // A missing file is the backend's to report, once per file, like one it cannot decode.
    if (!file && reason == PackagedPath::NO_SUCH_FILE) file = Paths::Data(dataRelativePath);
    if (!file) Log::Warning("Cannot read the sound ", dataRelativePath, " (", reason, ")");
    const ClipId id = file ? backend->LoadClip(*file) : 0;
    return std::shared_ptr<AudioClip>(new AudioClip(dataRelativePath, std::move(backend), id));
}

AudioClip::AudioClip(std::string name, std::shared_ptr<AudioBackend> backend, ClipId id)
    : clipName(std::move(name)), owner(std::move(backend)), clip(id) {}

AudioClip::~AudioClip() {
    // Id 0 means nothing was loaded, so there is nothing to give back.
    if (clip != 0) owner->FreeClip(clip);
}

}  // namespace engine
