#include "engine/audio/SdlAudioBackend.h"

#include <algorithm>
#include <optional>

#include "engine/audio/PcmWav.h"
#include "engine/platform/Log.h"
#include "engine/platform/PackagedFiles.h"

namespace engine {
namespace {
constexpr int PREFERRED_RATE = 44100;
constexpr SDL_AudioFormat SAMPLE_FORMAT = AUDIO_S16LSB;  // what the mixer reads

PcmSamples DecodedSamples(const std::vector<std::uint8_t>& bytes, int rate) {
    return {.bytes = bytes.data(), .frames = bytes.size() / 2, .channels = 1, .rate = rate};
}
}  // namespace

bool SdlAudioBackend::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    // The game's sounds are all mono (the sound generator writes them so): a mono mix keeps every
    // decoded effect at half the size a stereo one would, and sounds the same. SDL turns it into
    // what the hardware takes; the rate is the hardware's own, so effects are resampled once, at
    // load.
    SDL_AudioSpec wanted{};
    wanted.freq = PREFERRED_RATE;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    wanted.callback = &SdlAudioBackend::MixInto;
    wanted.userdata = this;
    SDL_AudioSpec obtained{};
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (device == 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The device opens paused: no callback runs before the mixer is there.
    mixer = std::make_unique<Mixer>(obtained.freq);
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void SdlAudioBackend::MixInto(void* backend, Uint8* stream, int length) {
    Mixer& mixer = *static_cast<SdlAudioBackend*>(backend)->mixer;
    // The device was opened for 16-bit samples, so its buffer holds them.
    auto* samples = reinterpret_cast<std::int16_t*>(stream);
    mixer.Mix(samples, static_cast<std::size_t>(length) / sizeof(std::int16_t));
}

SdlAudioBackend::SdlAudioBackend(const std::string& fallbackDriver) {
    if (OpenDevice()) return;
    const std::string firstError = SDL_GetError();
    // The hint must win over an SDL_AUDIODRIVER naming the driver that just failed; it is reset
    // at once so that a later backend tries the machine's own device first again.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, fallbackDriver.c_str(), SDL_HINT_OVERRIDE);
    const bool opened = OpenDevice();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (opened)
        Log::Info("No sound device (", firstError, "): sound goes to SDL's '", fallbackDriver,
                  "' driver");
    else
        Log::Warning("No sound device (", firstError, ") and no '", fallbackDriver, "' driver (",
                     SDL_GetError(), "): the game runs without sound");
}

SdlAudioBackend::~SdlAudioBackend() {
    if (device == 0) return;
    // Closing waits for a callback that is running: the clips outlive every read of them.
    SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

const SdlAudioBackend::Clip* SdlAudioBackend::Find(ClipId clip) const {
    if (clip < 1 || static_cast<std::size_t>(clip) > clips.size()) return nullptr;
    const Clip& c = clips[static_cast<std::size_t>(clip - 1)];
    return c.samples.empty() ? nullptr : &c;
}

ClipId SdlAudioBackend::Add(Clip clip, const std::string& filePath, bool read, const char* why) {
    if (clip.samples.empty()) {
        // A file that cannot be read was reported by the packaged files already.
        if (unreadableFiles.insert(filePath).second && read)
            Log::Warning("Cannot decode the sound ", filePath, ": ", why);
        return 0;
    }
    clips.push_back(std::move(clip));
    return static_cast<ClipId>(clips.size());
}

// The effect's samples in the mixer's format at its rate, or nothing (SDL says why).
std::vector<std::uint8_t> SdlAudioBackend::Decode(const std::vector<std::uint8_t>& wav) const {
    SDL_RWops* memory = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    SDL_AudioSpec spec{};
    Uint8* read = nullptr;
    Uint32 readLength = 0;
    if (!memory || !SDL_LoadWAV_RW(memory, 1, &spec, &read, &readLength)) return {};
    SDL_AudioCVT convert{};
    std::vector<std::uint8_t> samples;
    if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, SAMPLE_FORMAT, 1,
                          mixer->rate()) >= 0) {
        samples.resize(static_cast<std::size_t>(readLength) *
                       static_cast<std::size_t>(std::max(convert.len_mult, 1)));
        std::copy_n(read, readLength, samples.begin());
        convert.buf = samples.data();
        convert.len = static_cast<int>(readLength);
        if (!convert.needed) convert.len_cvt = convert.len;
        if (convert.needed && SDL_ConvertAudio(&convert) != 0) convert.len_cvt = 0;
        samples.resize(static_cast<std::size_t>(convert.len_cvt));
        samples.shrink_to_fit();
    }
    SDL_FreeWAV(read);
    return samples;
}

// Sounds are read through the packaged files, so a sound in the data archive loads like one on
// disk.
ClipId SdlAudioBackend::LoadClip(const std::string& filePath) {
    if (device == 0) return 0;  // the device's own log line already says why nothing sounds
    if (unreadableFiles.contains(filePath)) return 0;
    const std::optional<std::vector<std::uint8_t>> bytes = PackagedFiles::ReadAllBytes(filePath);
    if (!bytes) return Add({}, filePath, false, "");
    Clip clip;
    clip.decoded = Decode(*bytes);
    clip.samples = DecodedSamples(clip.decoded, mixer->rate());
    // The vector's buffer moves with it, so the samples still point into it.
    return Add(std::move(clip), filePath, true, SDL_GetError());
}

ClipId SdlAudioBackend::LoadMusic(const std::string& filePath) {
    if (device == 0) return 0;
    if (unreadableFiles.contains(filePath)) return 0;
    // Mapped, not copied: the mixer reads the pages as the music plays.
    std::optional<FileBytes> bytes = PackagedFiles::Open(filePath);
    if (!bytes) return Add({}, filePath, false, "");
    Clip clip;
    clip.musicBytes = std::make_unique<FileBytes>(std::move(*bytes));
    clip.samples =
        FindPcmWavSamples(clip.musicBytes->data(), clip.musicBytes->size()).value_or(PcmSamples{});
    return Add(std::move(clip), filePath, true, "not a 16-bit PCM WAV file");
}

void SdlAudioBackend::FreeClip(ClipId clip) {
    const Clip* c = Find(clip);
    if (!c) return;
    {
        const Lock lock(device);
        mixer->StopEvery(c->samples.bytes);
    }
    clips[static_cast<std::size_t>(clip - 1)] = Clip{};
}

VoiceId SdlAudioBackend::OpenVoice() {
    const auto freeVoice = std::find(voiceInUse.begin(), voiceInUse.end(), false);
    if (freeVoice != voiceInUse.end()) {
        *freeVoice = true;
        return static_cast<VoiceId>(freeVoice - voiceInUse.begin());
    }
    voiceInUse.push_back(true);
    if (device != 0) {
        const Lock lock(device);
        mixer->SetVoiceCount(voiceInUse.size());
    }
    return static_cast<VoiceId>(voiceInUse.size() - 1);
}

void SdlAudioBackend::CloseVoice(VoiceId voice) {
    if (voice < 0 || static_cast<std::size_t>(voice) >= voiceInUse.size()) return;
    Stop(voice);
    voiceInUse[static_cast<std::size_t>(voice)] = false;
}

void SdlAudioBackend::Play(VoiceId voice, ClipId clip, float volume, bool loop) {
    const Clip* c = Find(clip);
    if (!Usable(voice) || !c) return;
    const Lock lock(device);
    const bool music = c->musicBytes != nullptr;
    if (music && musicVoice >= 0 && musicVoice != voice)
        mixer->Stop(static_cast<std::size_t>(musicVoice));
    if (music || musicVoice == voice) musicVoice = music ? voice : -1;
    mixer->Play(static_cast<std::size_t>(voice), c->samples, volume, loop);
}

void SdlAudioBackend::Pause(VoiceId voice) {
    if (!Usable(voice)) return;
    const Lock lock(device);
    mixer->Pause(static_cast<std::size_t>(voice));
}

void SdlAudioBackend::Resume(VoiceId voice, float volume) {
    if (!Usable(voice)) return;
    const Lock lock(device);
    mixer->Resume(static_cast<std::size_t>(voice), volume);
}

void SdlAudioBackend::Stop(VoiceId voice) {
    if (!Usable(voice)) return;
    const Lock lock(device);
    mixer->Stop(static_cast<std::size_t>(voice));
    if (voice == musicVoice) musicVoice = -1;
}

bool SdlAudioBackend::IsSounding(VoiceId voice) const {
    if (!Usable(voice)) return false;
    const Lock lock(device);
    return mixer->IsSounding(static_cast<std::size_t>(voice));
}

}  // namespace engine
