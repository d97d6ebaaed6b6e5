#pragma once
// The timbres shared by the effects and the music, as partial lists. Inharmonic ratios give the
// metal and wood their colour; the decays keep every strike short and soft.

#include <vector>

#include "Note.h"

namespace soundgen::instruments {

// A rounded blip for taps and panels.
inline std::vector<Partial> Blip() {
    return {{1, 1.0, 0.04}, {2, 0.15, 0.02}};
}
// A warm bell for rewards and endings.
inline std::vector<Partial> Bell() {
    return {{1, 1.0, 0.45}, {2, 0.45, 0.25}, {3, 0.18, 0.12}, {4.2, 0.08, 0.06}};
}
// Small glass bells: the coin chink.
inline std::vector<Partial> Glass() {
    return {{1, 1.0, 0.18}, {2.76, 0.5, 0.09}, {5.4, 0.15, 0.05}};
}
inline std::vector<Partial> Marimba() {
    return {{1, 1.0, 0.22}, {4, 0.22, 0.03}, {10, 0.05, 0.008}};
}
// Odd harmonics only, hollow and soft: the wrong answer.
inline std::vector<Partial> Reed() {
    return {{1, 1.0, 0.25}, {3, 0.3, 0.12}, {5, 0.12, 0.08}, {7, 0.05, 0.05}};
}
inline std::vector<Partial> Wood() {
    return {{1, 1.0, 0.012}, {2.4, 0.5, 0.006}, {4.1, 0.2, 0.004}};
}
// Sustained and pure: the music's chords.
inline std::vector<Partial> Pad() {
    return {{1, 1.0, 0}, {2, 0.25, 0}, {3, 0.06, 0}};
}
inline std::vector<Partial> Bass() {
    return {{1, 1.0, 1.2}, {2, 0.3, 0.6}, {3, 0.1, 0.3}};
}
// An electric-piano lead for the tune.
inline std::vector<Partial> Keys() {
    return {{1, 1.0, 1.1}, {2, 0.35, 0.5}, {3, 0.12, 0.25}, {4, 0.04, 0.15}};
}

}  // namespace soundgen::instruments
