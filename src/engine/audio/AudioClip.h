#pragma once
// A sound loaded into the audio backend, shared by the players that use it and freed with the
// last of them. A file that is missing or damaged gives a silent clip (the backend logs it
// once), so a bad sound never stops the game.

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioClip {
public:
    // A WAV file of the packaged data folder, e.g. "sounds/tap.wav", into the current backend.
    static std::shared_ptr<AudioClip> Load(const std::string& dataRelativePath);
    // The same, streamed from the file as it plays (see AudioBackend::LoadMusic).
    static std::shared_ptr<AudioClip> LoadMusic(const std::string& dataRelativePath);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return clipName; }
    bool loaded() const { return clip != 0; }

    const std::shared_ptr<AudioBackend>& backend() const { return owner; }
    ClipId id() const { return clip; }

private:
    using Loader = ClipId (AudioBackend::*)(const std::string&);
    static std::shared_ptr<AudioClip> Open(const std::string& dataRelativePath, Loader load);
    AudioClip(std::string name, std::shared_ptr<AudioBackend> backend, ClipId id);

    std::string clipName;
    std::shared_ptr<AudioBackend> owner;
    ClipId clip;
};

}  // namespace engine
