#include "Music.h"

#include <array>

#include "DspMath.h"
#include "Instruments.h"

namespace soundgen::music {

namespace {

constexpr double BEAT = 0.6;  // seconds, 100 beats a minute
constexpr double BAR = 4 * BEAT;
constexpr int BARS = 16;

struct Chord {
    int bass;                  // MIDI note, octave 2
    std::array<int, 3> tones;  // the triad, around middle C
};

constexpr Chord C{36, {60, 64, 67}};
constexpr Chord Am{45, {57, 60, 64}};
constexpr Chord F{41, {53, 57, 60}};
constexpr Chord G{43, {55, 59, 62}};
constexpr Chord Em{40, {52, 55, 59}};
constexpr Chord Dm{38, {50, 53, 57}};

// G at the end leads back into the C of the first bar.
constexpr std::array<Chord, BARS> PROGRESSION{C, Am, F, G, C, Am, Dm, G, F, G, Em, Am, Dm, G, F, G};

struct TuneNote {
    int midi;  // 0 is a rest
    double beats;
};

// Four beats to a bar.
constexpr TuneNote TUNE[] = {
    {76, 1.5}, {74, 0.5}, {72, 1},   {67, 1},    // C
    {69, 1.5}, {72, 0.5}, {76, 2},               // Am
    {77, 1.5}, {76, 0.5}, {74, 1},   {72, 1},    // F
    {74, 3},   {0, 1},                           // G
    {76, 1.5}, {74, 0.5}, {72, 1},   {76, 1},    // C
    {81, 1.5}, {79, 0.5}, {76, 2},               // Am
    {77, 1},   {76, 1},   {74, 1},   {69, 1},    // Dm
    {71, 2},   {74, 2},                          // G
    {72, 1},   {77, 1},   {81, 1.5}, {79, 0.5},  // F
    {79, 2},   {74, 2},                          // G
    {76, 1},   {79, 1},   {83, 1.5}, {81, 0.5},  // Em
    {81, 2},   {76, 2},                          // Am
    {77, 1},   {81, 1},   {86, 1},   {84, 1},    // Dm
    {83, 1.5}, {81, 0.5}, {79, 2},               // G
    {81, 1},   {79, 1},   {77, 1},   {76, 1},    // F
    {74, 3},   {0, 1},                           // G
};

Note Voice(int midi, std::vector<Partial> timbre, double length, double attack, double release,
           double gain) {
    Note n;
    n.frequency = NoteFrequency(midi);
    n.length = length;
    n.attack = attack;
    n.release = release;
    n.gain = gain;
    n.partials = std::move(timbre);
    return n;
}

void AddAccompaniment(Track& track) {
    // Rolls over the triad and its octave: low, top, octave, top, middle, top, octave, top.
    constexpr int ROLL[] = {0, 2, 3, 2, 1, 2, 3, 2};
    for (int bar = 0; bar < BARS; ++bar) {
        const Chord& chord = PROGRESSION[bar];
        const double start = bar * BAR;
        for (int tone : chord.tones) {
            track.Add(Voice(tone, instruments::Pad(), BAR - 0.3, 0.35, 0.6, 0.07), start);
        }
        for (int half = 0; half < 2; ++half) {
            track.Add(Voice(chord.bass, instruments::Bass(), 1.0, 0.01, 0.2, 0.28),
                      start + half * 2 * BEAT);
        }
        for (int step = 0; step < 8; ++step) {
            const int index = ROLL[step];
            const int midi = index == 3 ? chord.tones[0] + 12 : chord.tones[index];
            const double accent = step % 2 == 0 ? 0.1 : 0.075;
            track.Add(Voice(midi, instruments::Marimba(), 0.05, 0.003, 0.3, accent),
                      start + step * BEAT / 2);
        }
    }
}

void AddTune(Track& track) {
    double beat = 0.0;
    for (const TuneNote& n : TUNE) {
        if (n.midi != 0) {
            track.Add(Voice(n.midi, instruments::Keys(), n.beats * BEAT - 0.05, 0.02, 0.2, 0.2),
                      beat * BEAT);
        }
        beat += n.beats;
    }
}

}  // namespace

Track Loop() {
    Track track = Track::Loop(SAMPLE_RATE, BARS * BAR);
    AddAccompaniment(track);
    AddTune(track);
    return track;
}

}  // namespace soundgen::music
