#pragma once
// A sound of the packaged data, shared by the players that use it and freed with the last of
// them. It is read into the audio backend at its first use, which also opens the sound device
// then, so making clips costs nothing at start-up. A file that is missing or damaged gives a
// silent clip (the backend logs it once), so a bad sound never stops the game.

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class AudioClip {
public:
    // A WAV file of the packaged data folder, e.g. "sounds/tap.wav", for the current backend.
    static std::shared_ptr<AudioClip> Load(const std::string& dataRelativePath);
    // The same, streamed from the file as it plays (see AudioBackend::LoadMusic).
    static std::shared_ptr<AudioClip> LoadMusic(const std::string& dataRelativePath);

    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& name() const { return clipName; }
    // Reads the file if it was not yet: false when it cannot be played.
    bool loaded() const { return id() != 0; }

    const std::shared_ptr<AudioBackend>& backend() const;
    ClipId id() const;

private:
    using Loader = ClipId (AudioBackend::*)(const std::string&);
    AudioClip(std::string name, Loader load);
    void Read() const;

    std::string clipName;
    Loader loader;
    // Set at the first use.
    mutable std::shared_ptr<AudioBackend> owner;
    mutable ClipId clip = 0;
};

}  // namespace engine
