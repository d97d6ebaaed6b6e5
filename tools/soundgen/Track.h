#pragma once
// A mono mix in floating point that notes and noise bursts are added to. A plain track grows to
// hold its last release; a looping track has a fixed length and wraps every tail round to its
// start, so the file plays on from its last sample into its first without a seam.

#include <cstdint>
#include <vector>

#include "Note.h"

namespace soundgen {

class Track {
public:
    static Track Growing(int sampleRate);
    static Track Loop(int sampleRate, double seconds);

    int sampleRate() const { return rate; }

    void Add(const Note& note, double startSeconds);
    // Low-passed white noise falling off exponentially: the grain of a click or a clack.
    void AddNoise(double startSeconds, double length, double gain, double decay, double brightness);
    // 16-bit samples scaled so the loudest one sits at `peak` of full scale.
    std::vector<std::int16_t> ToPcm(double peak) const;

private:
    Track(int sampleRate, std::size_t fixedLength, bool loops);
    void Mix(std::size_t index, double value);

    int rate;
    bool loops;
    std::vector<double> samples;
    std::uint32_t noiseState = 0x9E3779B9u;
};

}  // namespace soundgen
