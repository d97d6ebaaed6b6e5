#pragma once
// Mixes the voices of the game into one mono stream of 16-bit samples: each voice plays one
// clip's samples at its own volume, once or over and over, and can be paused. Pure arithmetic on
// buffers, with no device: the SDL backend owns one and calls Mix from its audio callback under
// the device's lock. Mix neither allocates nor blocks; voices are added outside it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Samples a voice reads, owned by whoever made them (the backend's clip) and kept alive while
// a voice plays them: 16-bit little-endian PCM, one or two interleaved channels, at any rate.
struct PcmSamples {
    const std::uint8_t* bytes = nullptr;
    std::size_t frames = 0;
    int channels = 1;
    int rate = 0;

    bool empty() const { return frames == 0 || rate <= 0; }
};

class Mixer {
public:
    explicit Mixer(int outputRate) : outputRate(outputRate) {}

    int rate() const { return outputRate; }

    // Makes room for voices 0..count-1; never shrinks.
    void SetVoiceCount(std::size_t count);
    std::size_t voiceCount() const { return voices.size(); }

    // Starts the samples from their beginning at a volume of 0..1; resampled to the output rate.
    void Play(std::size_t voice, const PcmSamples& samples, float volume, bool loop);
    void Pause(std::size_t voice);
    void Resume(std::size_t voice, float volume);
    void Stop(std::size_t voice);
    // Stops every voice that reads these samples, before their owner frees them.
    void StopEvery(const std::uint8_t* bytes);
    // From Play until the samples end or the voice is stopped, paused or not.
    bool IsSounding(std::size_t voice) const;

    // Writes `frames` mono samples at the output rate: the sum of the sounding voices, clipped.
    void Mix(std::int16_t* out, std::size_t frames);

private:
    struct Voice {
        PcmSamples samples;
        std::uint64_t position = 0;  // in source frames, 32.32 fixed point
        std::uint64_t step = 0;      // source frames per output frame, 32.32
        std::int32_t gain = 0;       // volume in 1/65536
        bool loop = false;
        bool sounding = false;
        bool paused = false;
    };
    static std::int32_t Gain(float volume);
    Voice* Find(std::size_t voice);
    // Adds the voice's next `frames` samples to `sum`; ends it when its samples run out.
    static void AddVoice(Voice& voice, std::int32_t* sum, std::size_t frames);

    int outputRate;
    std::vector<Voice> voices;
    static constexpr std::size_t BLOCK_FRAMES = 256;
    std::array<std::int32_t, BLOCK_FRAMES> block{};
};

}  // namespace engine
