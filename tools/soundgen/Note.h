#pragma once
// One struck or held note: a sum of partials over a smooth attack and release. The partial
// lists are the instruments of the sound set.

#include <vector>

namespace soundgen {

struct Partial {
    double ratio;  // to the note's frequency
    double gain;
    double decay;  // seconds to fall to 1/e; 0 holds the level
};

struct Note {
    double frequency = 440.0;
    double length = 0.1;  // seconds held before the release starts
    double gain = 1.0;
    double attack = 0.003;
    double release = 0.05;
    double glide = 0.0;  // semitones the pitch moves over the held length
    std::vector<Partial> partials;
};

}  // namespace soundgen
