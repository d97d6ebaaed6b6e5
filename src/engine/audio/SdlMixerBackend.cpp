#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/platform/PackagedFiles.h"

namespace engine {
namespace {
int MixerVolume(float volume) {
    // Maps 0..1 to the mixer's 0..128 and clamps the rest: 0.5 gives 64, 1.7 gives 128.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

bool SdlMixerBackend::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The game's sounds are all mono (the sound generator writes them so): a mono mix keeps every
    // decoded effect at half the size a stereo one would, and sounds the same.
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 1, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

SdlMixerBackend::SdlMixerBackend(const std::string& fallbackDriver) {
    deviceOpen = OpenDevice();
    if (deviceOpen) return;
    // Copied now, because the second attempt may overwrite SDL's error text.
    const std::string firstError = SDL_GetError();
    // The hint must win over an SDL_AUDIODRIVER naming the driver that just failed; it is reset
    // at once so that a later backend tries the machine's own device first again.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, fallbackDriver.c_str(), SDL_HINT_OVERRIDE);
    deviceOpen = OpenDevice();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (deviceOpen)
        Log::Info("No sound device (", firstError, "): sound goes to SDL's '", fallbackDriver,
                  "' driver");
    else
        Log::Warning("No sound device (", firstError, ") and no '", fallbackDriver, "' driver (",
                     SDL_GetError(), "): the game runs without sound");
}

SdlMixerBackend::~SdlMixerBackend() {
    if (!deviceOpen) return;
    // Playback halts first, then the clips are freed while the mixer is still open, and the device
    // closes last. Slots already freed are skipped by FreeClip.
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (ClipId id = 1; id <= static_cast<ClipId>(clips.size()); ++id) FreeClip(id);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Gives nullptr for id 0, for an id past the end and for a freed slot, so callers need only one
// check.
const SdlMixerBackend::Clip* SdlMixerBackend::Find(ClipId clip) const {
    if (clip < 1 || static_cast<std::size_t>(clip) > clips.size()) return nullptr;
    const Clip& c = clips[static_cast<std::size_t>(clip - 1)];
    return c.chunk || c.music ? &c : nullptr;
}

ClipId SdlMixerBackend::Add(Clip clip, const std::string& filePath, bool read) {
    if (!clip.chunk && !clip.music) {
        // A file that cannot be read was reported by the packaged files already.
        if (unreadableFiles.insert(filePath).second && read)
            Log::Warning("Cannot decode the sound ", filePath, ": ", SDL_GetError());
        return 0;
    }
    clips.push_back(std::move(clip));
    return static_cast<ClipId>(clips.size());
}

// Sounds are read through the packaged files, so a sound in the data archive loads like one on
// disk.
ClipId SdlMixerBackend::LoadClip(const std::string& filePath) {
    if (!deviceOpen) return 0;  // the device's own log line already says why nothing sounds
    if (unreadableFiles.contains(filePath)) return 0;
    const std::optional<std::vector<std::uint8_t>> bytes = PackagedFiles::ReadAllBytes(filePath);
    SDL_RWops* memory =
        bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
    // The mixer decodes the bytes into a chunk of its own.
    return Add({.chunk = memory ? Mix_LoadWAV_RW(memory, 1) : nullptr}, filePath,
               bytes.has_value());
}

ClipId SdlMixerBackend::LoadMusic(const std::string& filePath) {
    if (!deviceOpen) return 0;
    if (unreadableFiles.contains(filePath)) return 0;
    // Mapped, not copied: the mixer reads the pages as the music plays.
    std::optional<FileBytes> bytes = PackagedFiles::Open(filePath);
    if (!bytes) return Add({}, filePath, false);
    Clip clip;
    clip.musicBytes = std::make_unique<FileBytes>(std::move(*bytes));
    SDL_RWops* memory =
        SDL_RWFromConstMem(clip.musicBytes->data(), static_cast<int>(clip.musicBytes->size()));
    clip.music = memory ? Mix_LoadMUS_RW(memory, 1) : nullptr;
    return Add(std::move(clip), filePath, true);
}

void SdlMixerBackend::FreeClip(ClipId clip) {
    const Clip* c = Find(clip);
    if (!c) return;
    // Freeing halts whatever still plays it.
    if (c->chunk) Mix_FreeChunk(c->chunk);
    if (c->music) Mix_FreeMusic(c->music);
    // The slot is emptied rather than erased, so other ids keep their meaning and a second free
    // finds nothing. Music bytes go only here, after the music that reads them.
    clips[static_cast<std::size_t>(clip - 1)] = Clip{};
}

// Reuses the lowest free voice before adding a channel: with 0 and 1 open and 0 then closed, the
// next caller gets 0. Ids are given out without a device too.
VoiceId SdlMixerBackend::OpenVoice() {
    const auto freeVoice = std::find(voiceInUse.begin(), voiceInUse.end(), false);
    if (freeVoice != voiceInUse.end()) {
        *freeVoice = true;
        return static_cast<VoiceId>(freeVoice - voiceInUse.begin());
    }
    voiceInUse.push_back(true);
    if (deviceOpen) Mix_AllocateChannels(static_cast<int>(voiceInUse.size()));
    return static_cast<VoiceId>(voiceInUse.size() - 1);
}

void SdlMixerBackend::CloseVoice(VoiceId voice) {
    if (voice < 0 || static_cast<std::size_t>(voice) >= voiceInUse.size()) return;
    // Silenced before it is marked free, so the next owner does not inherit a sound.
    Stop(voice);
    voiceInUse[static_cast<std::size_t>(voice)] = false;
}

void SdlMixerBackend::Play(VoiceId voice, ClipId clip, float volume, bool loop) {
    const Clip* c = Find(clip);
    if (!deviceOpen || !c) return;
    // Also clears musicVoice if this voice had the music; otherwise a chunk started now would be
    // paused and stopped as if it were the music stream.
    Stop(voice);
    if (c->music) {
        Mix_VolumeMusic(MixerVolume(volume));
        if (Mix_PlayMusic(c->music, loop ? -1 : 0) == 0) musicVoice = voice;
        return;
    }
    Mix_Volume(voice, MixerVolume(volume));
    Mix_PlayChannel(voice, c->chunk, loop ? -1 : 0);
}

void SdlMixerBackend::Pause(VoiceId voice) {
    if (PlaysMusic(voice))
        Mix_PauseMusic();
    else if (deviceOpen)
        Mix_Pause(voice);
}

void SdlMixerBackend::Resume(VoiceId voice, float volume) {
    if (!deviceOpen) return;
    if (PlaysMusic(voice)) {
        Mix_VolumeMusic(MixerVolume(volume));
        Mix_ResumeMusic();
        return;
    }
    // The volume is set before resuming, so nothing is heard at the old level.
    Mix_Volume(voice, MixerVolume(volume));
    Mix_Resume(voice);
}

void SdlMixerBackend::Stop(VoiceId voice) {
    if (!deviceOpen) return;
    if (PlaysMusic(voice)) {
        Mix_HaltMusic();
        musicVoice = -1;
    }
    Mix_HaltChannel(voice);
}

// The mixer reports paused channels and paused music as playing, which is what the interface asks
// for.
bool SdlMixerBackend::IsSounding(VoiceId voice) const {
    if (PlaysMusic(voice)) return Mix_PlayingMusic() != 0;
    return deviceOpen && Mix_Playing(voice) != 0;
}

}  // namespace engine
