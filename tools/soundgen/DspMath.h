#pragma once
// Sine and exponential made of plain additions and multiplications, so the generator writes the
// same bytes with every compiler and C library (libm results may differ in the last bit).

namespace soundgen {

// sin(2π · cycles).
double Sine(double cycles);
double Exp(double x);
// The frequency ratio of an interval: 2^(semitones / 12).
double SemitoneRatio(double semitones);
// Equal temperament, A4 = MIDI note 69 = 440 Hz.
double NoteFrequency(int midiNote);
// 0 at 0, 1 at 1, flat at both ends: envelopes built on it start and end without a click.
double SmoothStep(double x);

}  // namespace soundgen
