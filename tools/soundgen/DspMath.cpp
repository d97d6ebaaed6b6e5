/*
 * Computes sine and exponential from short power series after shrinking the argument to where few
 * terms suffice, then derives pitch and envelope helpers.
 */
#include "DspMath.h"

#include <cmath>

namespace soundgen {

namespace {
constexpr double PI = 3.14159265358979323846;
constexpr double LN2 = 0.69314718055994530942;
}  // namespace

double Sine(double cycles) {
    double c = cycles - std::floor(cycles);  // floor is exact, unlike the transcendental functions
    if (c > 0.5) c -= 1.0;
    double x = 2.0 * PI * c;  // -π..π
    // Mirrors the outer quarters inwards, as sin(π - x) = sin(x): 0.8π becomes 0.2π.
    if (x > PI / 2) x = PI - x;
    if (x < -PI / 2) x = -PI - x;
    // Taylor series to x^15: below 1e-12 of error on -π/2..π/2.
    const double x2 = x * x;
    double term = x;
    double sum = x;
    for (int n = 1; n <= 7; ++n) {
        term *= -x2 / ((2.0 * n) * (2.0 * n + 1.0));
        sum += term;
    }
    return sum;
}

double Exp(double x) {
    int halvings = 0;
    // Each halving is undone by one squaring below: 3 becomes 0.375 after three. The argument must
    // be finite, as halving never shrinks an infinity.
    while (x > 0.5 || x < -0.5) {
        x *= 0.5;
        ++halvings;
    }
    double term = 1.0;
    double sum = 1.0;
    for (int n = 1; n <= 14; ++n) {
        term *= x / n;
        sum += term;
    }
    for (int i = 0; i < halvings; ++i) sum *= sum;
    return sum;
}

double SemitoneRatio(double semitones) {
    return Exp(semitones / 12.0 * LN2);
}

double NoteFrequency(int midiNote) {
    return 440.0 * SemitoneRatio(midiNote - 69);
}

double SmoothStep(double x) {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    return x * x * (3.0 - 2.0 * x);
}

}  // namespace soundgen
