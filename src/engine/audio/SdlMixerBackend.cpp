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
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

bool SdlMixerBackend::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) == 0) return true;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

SdlMixerBackend::SdlMixerBackend(const std::string& fallbackDriver) {
    deviceOpen = OpenDevice();
    if (deviceOpen) return;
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
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks)
        if (chunk) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlMixerBackend::Chunk(ClipId clip) const {
    if (clip < 1 || static_cast<std::size_t>(clip) > chunks.size()) return nullptr;
    return chunks[static_cast<std::size_t>(clip - 1)];
}

ClipId SdlMixerBackend::LoadClip(const std::string& filePath) {
    if (!deviceOpen) return 0;  // the device's own log line already says why nothing sounds
    if (unreadableFiles.contains(filePath)) return 0;  // reported the first time
    // Read through the packaged files, so a sound in the data archive loads like one on disk
    // (a file that cannot be read is reported there); the mixer decodes the bytes into a chunk
    // of its own.
    const std::optional<std::vector<std::uint8_t>> bytes = PackagedFiles::ReadAllBytes(filePath);
    SDL_RWops* memory =
        bytes ? SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())) : nullptr;
    Mix_Chunk* chunk = memory ? Mix_LoadWAV_RW(memory, 1) : nullptr;
    if (!chunk) {
        unreadableFiles.insert(filePath);
        if (bytes) Log::Warning("Cannot decode the sound ", filePath, ": ", SDL_GetError());
        return 0;
    }
    chunks.push_back(chunk);
    return static_cast<ClipId>(chunks.size());
}

void SdlMixerBackend::FreeClip(ClipId clip) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return;
    Mix_FreeChunk(chunk);  // halts the channels still playing it
    chunks[static_cast<std::size_t>(clip - 1)] = nullptr;
}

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
    Stop(voice);
    voiceInUse[static_cast<std::size_t>(voice)] = false;
}

void SdlMixerBackend::Play(VoiceId voice, ClipId clip, float volume, bool loop) {
    Mix_Chunk* chunk = Chunk(clip);
    if (!deviceOpen || !chunk) return;
    Mix_Volume(voice, MixerVolume(volume));
    Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
}

void SdlMixerBackend::Pause(VoiceId voice) {
    if (deviceOpen) Mix_Pause(voice);
}

void SdlMixerBackend::Resume(VoiceId voice, float volume) {
    if (!deviceOpen) return;
    Mix_Volume(voice, MixerVolume(volume));
    Mix_Resume(voice);
}

void SdlMixerBackend::Stop(VoiceId voice) {
    if (deviceOpen) Mix_HaltChannel(voice);
}

bool SdlMixerBackend::IsSounding(VoiceId voice) const {
    return deviceOpen && Mix_Playing(voice) != 0;
}

}  // namespace engine
