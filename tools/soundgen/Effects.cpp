#include "Effects.h"

#include "DspMath.h"
#include "Instruments.h"

namespace soundgen::effects {

namespace {

Note Struck(int midiNote, std::vector<Partial> timbre, double length, double release,
            double gain = 1.0) {
    Note n;
    n.frequency = NoteFrequency(midiNote);
    n.length = length;
    n.release = release;
    n.gain = gain;
    n.partials = std::move(timbre);
    return n;
}

// A blip whose pitch slides: up for opening, down for closing.
Track Slide(double frequency, double semitones, double length, double release) {
    Track t = Track::Growing(SAMPLE_RATE);
    Note n;
    n.frequency = frequency;
    n.length = length;
    n.release = release;
    n.glide = semitones;
    n.partials = instruments::Blip();
    t.Add(n, 0.0);
    return t;
}

}  // namespace

Track Tap() {
    return Slide(660.0, 6.0, 0.045, 0.035);
}

Track Close() {
    return Slide(880.0, -7.0, 0.06, 0.04);
}

Track Right() {
    Track t = Track::Growing(SAMPLE_RATE);
    t.Add(Struck(84, instruments::Bell(), 0.1, 0.5, 0.8), 0.0);  // C6
    t.Add(Struck(91, instruments::Bell(), 0.1, 0.5), 0.09);      // G6
    return t;
}

Track Wrong() {
    Track t = Track::Growing(SAMPLE_RATE);
    Note first = Struck(57, instruments::Reed(), 0.14, 0.06);  // A3
    first.attack = 0.01;
    Note second = Struck(53, instruments::Reed(), 0.22, 0.15);  // F3, sagging
    second.attack = 0.01;
    second.glide = -1.0;
    t.Add(first, 0.0);
    t.Add(second, 0.18);
    return t;
}

Track Coins() {
    Track t = Track::Growing(SAMPLE_RATE);
    const int run[] = {88, 92, 95, 100};  // E6 G#6 B6 E7
    for (int i = 0; i < 4; ++i) t.Add(Struck(run[i], instruments::Glass(), 0.03, 0.35), 0.06 * i);
    return t;
}

Track End() {
    Track t = Track::Growing(SAMPLE_RATE);
    const int arpeggio[] = {72, 76, 79};  // C5 E5 G5, then the chord with C6 on top
    for (int i = 0; i < 3; ++i)
        t.Add(Struck(arpeggio[i], instruments::Bell(), 0.08, 0.35), 0.11 * i);
    for (int note : {72, 76, 79, 84})
        t.Add(Struck(note, instruments::Bell(), 0.3, 0.55, 0.5), 0.33);
    return t;
}

Track Clock() {
    // The tick opens the loop and has died away long before the next one.
    Track t = Track::Loop(SAMPLE_RATE, 1.0);
    Note tick;
    tick.frequency = 1400.0;
    tick.length = 0.005;
    tick.attack = 0.001;
    tick.release = 0.03;
    tick.partials = instruments::Wood();
    t.Add(tick, 0.0);
    t.AddNoise(0.0, 0.02, 0.15, 0.004, 0.35);
    return t;
}

Track Letter() {
    Track t = Track::Growing(SAMPLE_RATE);
    t.Add(Struck(79, instruments::Marimba(), 0.05, 0.25), 0.0);   // G5
    t.Add(Struck(86, instruments::Marimba(), 0.05, 0.25), 0.07);  // D6
    return t;
}

Track WheelStop() {
    // The pointer's last clack, then a bright strummed G major chord.
    Track t = Track::Growing(SAMPLE_RATE);
    Note clack;
    clack.frequency = 900.0;
    clack.length = 0.005;
    clack.attack = 0.001;
    clack.release = 0.04;
    clack.partials = instruments::Wood();
    t.Add(clack, 0.0);
    t.AddNoise(0.0, 0.03, 0.2, 0.006, 0.3);
    const int chord[] = {79, 83, 86, 91};  // G5 B5 D6 G6
    for (int i = 0; i < 4; ++i)
        t.Add(Struck(chord[i], instruments::Bell(), 0.1, 0.7, 0.6), 0.05 + 0.03 * i);
    return t;
}

}  // namespace soundgen::effects
