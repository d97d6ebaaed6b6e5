/*
 * Synthesises sound by summing samples into one floating-point buffer. Add and AddNoise compute
 * their samples one by one and pass them to Mix, which alone decides whether an index wraps round
 * or lengthens the buffer. Noise bursts share one generator state, so their order changes the
 * result. ToPcm comes last: it scales the finished sum to 16 bits and leaves the track as it was.
 */
#include "Track.h"

#include <cassert>
#include <cmath>

#include "DspMath.h"

namespace soundgen {

Track::Track(int sampleRate, std::size_t fixedLength, bool loops_)
    : rate(sampleRate), loops(loops_), samples(fixedLength, 0.0) {}

Track Track::Growing(int sampleRate) {
    return Track(sampleRate, 0, false);
}

Track Track::Loop(int sampleRate, double seconds) {
    return Track(sampleRate, static_cast<std::size_t>(std::lround(seconds * sampleRate)), true);
}

void Track::Mix(std::size_t index, double value) {
    // In a loop of 10 samples, index 12 adds to sample 2. The loop must hold at least one sample,
    // since the remainder divides by its length.
    if (loops) {
        samples[index % samples.size()] += value;
        return;
    }
    if (index >= samples.size()) samples.resize(index + 1, 0.0);
    samples[index] += value;
}

void Track::Add(const Note& note, double startSeconds) {
    assert(note.attack > 0 && note.release > 0 && "a note needs a soft attack and release");
    const double nyquist = rate / 2.0;
    // The top pitch of the whole note: an upward glide ends above the starting frequency, a
    // downward one begins at its highest. Partials are judged by it once, so none drops out
    // midway.
    const double highest = note.frequency * std::fmax(1.0, SemitoneRatio(note.glide));
    struct Voice {
        double ratio, gain, level, fall, phase;
    };
    std::vector<Voice> voices;
    for (const Partial& p : note.partials) {
        if (highest * p.ratio >= nyquist) continue;  // would alias
        // Multiplied in once per sample, this brings the level to 1/e after decay * rate samples.
        const double fall = p.decay > 0 ? Exp(-1.0 / (p.decay * rate)) : 1.0;
        voices.push_back({p.ratio, p.gain, 1.0, fall, 0.0});
    }
    const auto start = static_cast<std::size_t>(std::lround(startSeconds * rate));
    const auto count = static_cast<std::size_t>(std::lround((note.length + note.release) * rate));
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double envelope = SmoothStep(t / note.attack) *
                                SmoothStep((note.length + note.release - t) / note.release);
        const double held = std::fmin(t / note.length, 1.0);
        const double frequency =
            note.glide == 0.0 ? note.frequency : note.frequency * SemitoneRatio(note.glide * held);
        double sum = 0.0;
        for (Voice& v : voices) {
            sum += v.gain * v.level * Sine(v.phase);
            v.level *= v.fall;
            v.phase += frequency * v.ratio / rate;
            // Phase counts in cycles, so dropping the whole part leaves the sine unchanged. Adding
            // up small steps keeps the wave unbroken while the frequency glides.
            v.phase -= std::floor(v.phase);
        }
        Mix(start + i, note.gain * envelope * sum);
    }
}

void Track::AddNoise(double startSeconds, double length, double gain, double decay,
                     double brightness) {
    const auto start = static_cast<std::size_t>(std::lround(startSeconds * rate));
    const auto count = static_cast<std::size_t>(std::lround(length * rate));
    const double fall = Exp(-1.0 / (decay * rate));
    const double attack = 0.001;
    double level = 1.0;
    double filtered = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        noiseState ^= noiseState << 13;  // xorshift32: the same noise on every machine
        noiseState ^= noiseState >> 17;
        noiseState ^= noiseState << 5;
        // Maps the state onto -1 to 1: 2^31 gives 0.
        const double white = static_cast<double>(noiseState) / 2147483648.0 - 1.0;
        filtered += brightness * (white - filtered);
        const double t = static_cast<double>(i) / rate;
        const double envelope = SmoothStep(t / attack) * SmoothStep((length - t) / attack);
        Mix(start + i, gain * envelope * level * filtered);
        level *= fall;
    }
}

std::vector<std::int16_t> Track::ToPcm(double peak) const {
    assert(peak > 0 && peak < 1 && "the peak is a fraction of full scale");
    double loudest = 0.0;
    for (double s : samples) loudest = std::fmax(loudest, std::fabs(s));
    // A silent track gets scale 0 instead of a division by zero. With a peak of 0.5 and a loudest
    // sample of 2.0 the scale is 8191.75, which puts that sample at 16384.
    const double scale = loudest > 0 ? peak * 32767.0 / loudest : 0.0;
    std::vector<std::int16_t> pcm;
    pcm.reserve(samples.size());
    for (double s : samples) pcm.push_back(static_cast<std::int16_t>(std::lround(s * scale)));
    return pcm;
}

}  // namespace soundgen
