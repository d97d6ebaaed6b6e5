/*
 * Turns voice slots into 16-bit output. Play fills a slot with samples, a gain and a fixed-point
 * step; Mix then has AddVoice pull resampled frames from each slot that sounds, and a slot whose
 * samples run out returns to the idle state that Stop leaves. SetVoiceCount must come before Play,
 * because a voice without a slot is ignored. Nothing here locks, so callers must keep Mix from
 * running alongside the other methods.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr int FRACTION_BITS = 32;

std::int32_t SampleAt(const PcmSamples& samples, std::size_t frame) {
    const std::uint8_t* at = samples.bytes + frame * 2 * static_cast<std::size_t>(samples.channels);
    const auto read = [](const std::uint8_t* b) {
        // The 16-bit cast restores the sign: bytes FF FF join to 65535 and become -1.
        return static_cast<std::int32_t>(static_cast<std::int16_t>(b[0] | (b[1] << 8)));
    };
    // Two channels are heard as one: the mix is mono.
    return samples.channels == 2 ? (read(at) + read(at + 2)) / 2 : read(at);
}
}  // namespace

std::int32_t Mixer::Gain(float volume) {
    return static_cast<std::int32_t>(std::lround(std::clamp(volume, 0.0f, 1.0f) * 65536.0f));
}

void Mixer::SetVoiceCount(std::size_t count) {
    if (count > voices.size()) voices.resize(count);
}

Mixer::Voice* Mixer::Find(std::size_t voice) {
    return voice < voices.size() ? &voices[voice] : nullptr;
}

void Mixer::Play(std::size_t voice, const PcmSamples& samples, float volume, bool loop) {
    Voice* v = Find(voice);
    if (!v) return;
    *v = Voice{};
    // The slot is already cleared, so asking for empty samples still silences the voice, and
    // AddVoice never meets a zero length.
    if (samples.empty() || outputRate <= 0) return;
    v->samples = samples;
    // From 22050 Hz to 44100 Hz the step is 0.5 (1 << 31), so each source frame spans two output
    // frames.
    v->step = (static_cast<std::uint64_t>(samples.rate) << FRACTION_BITS) /
              static_cast<std::uint64_t>(outputRate);
    v->gain = Gain(volume);
    v->loop = loop;
    v->sounding = true;
}

void Mixer::Pause(std::size_t voice) {
    if (Voice* v = Find(voice)) v->paused = v->sounding;
}

void Mixer::Resume(std::size_t voice, float volume) {
    Voice* v = Find(voice);
    if (!v || !v->sounding) return;
    v->paused = false;
    v->gain = Gain(volume);
}

void Mixer::Stop(std::size_t voice) {
    if (Voice* v = Find(voice)) *v = Voice{};
}

void Mixer::StopEvery(const std::uint8_t* bytes) {
    for (Voice& v : voices)
        if (v.samples.bytes == bytes) v = Voice{};
}

bool Mixer::IsSounding(std::size_t voice) const {
    return voice < voices.size() && voices[voice].sounding;
}

void Mixer::AddVoice(Voice& voice, std::int32_t* sum, std::size_t frames) {
    const PcmSamples& samples = voice.samples;
    const std::uint64_t length = static_cast<std::uint64_t>(samples.frames) << FRACTION_BITS;
    for (std::size_t i = 0; i < frames; ++i) {
        const auto frame = static_cast<std::size_t>(voice.position >> FRACTION_BITS);
        const std::int64_t here = SampleAt(samples, frame);
        // The sample after the last one is the first again when looping, silence otherwise.
        const std::int64_t next = frame + 1 < samples.frames ? SampleAt(samples, frame + 1)
                                  : voice.loop               ? SampleAt(samples, 0)
                                                             : 0;
        const auto fraction = static_cast<std::int64_t>((voice.position >> 16) & 0xFFFF);
        // Halfway between samples 100 and 200 the fraction is 32768 and the value 150; a gain of
        // 32768 then adds 75.
        const std::int64_t value = here + (((next - here) * fraction) >> 16);
        sum[i] += static_cast<std::int32_t>((value * voice.gain) >> 16);
        voice.position += voice.step;
        if (voice.position < length) continue;
        if (!voice.loop) {
            voice = Voice{};
            return;
        }
        // The remainder keeps the overshoot, so the loop joins without a timing slip, and position
        // is below length again, as the next SampleAt needs.
        voice.position %= length;
    }
}

void Mixer::Mix(std::int16_t* out, std::size_t frames) {
    while (frames > 0) {
        const std::size_t count = std::min(frames, BLOCK_FRAMES);
        std::fill_n(block.begin(), count, 0);
        for (Voice& voice : voices)
            if (voice.sounding && !voice.paused) AddVoice(voice, block.data(), count);
        // Clamping waits for the whole sum: 30000 + 30000 gives 32767 instead of wrapping in 16
        // bits.
        for (std::size_t i = 0; i < count; ++i)
            out[i] = static_cast<std::int16_t>(std::clamp(block[i], -32768, 32767));
        out += count;
        frames -= count;
    }
}

}  // namespace engine
