/*
 * Turns a time fraction into eased progress and matches ease names from data to their enum values.
 * Only the In shapes have formulas: Evaluate derives an Out shape by flipping one, as 1 - f(1 -
 * t), and InOut joins two half-size copies. No state is kept. A new ease needs a case in Evaluate
 * as well as a row in NAMES.
 */
#include "engine/anim/Ease.h"

#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {
constexpr float BACK = 1.70158f;
// InOut halves its shape, so the pull-back is enlarged to stay near 0.1: about 0.2 with this
// constant, then halved, against 0.1 with BACK.
constexpr float BACK_IN_OUT = BACK * 1.525f;

// With Quad, t = 0.25 gives Quad(0.5) * 0.5 = 0.125 and t = 0.75 gives 0.875. The halves meet at
// 0.5 because the shapes passed in return 1 at 1.
float InOut(float t, float (*in)(float)) {
    return t < 0.5f ? in(t * 2.0f) * 0.5f : 1.0f - in((1.0f - t) * 2.0f) * 0.5f;
}
float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Quart(float t) {
    return t * t * t * t;
}
// Needs t within -1..1, or the root is NaN; the end checks in Evaluate see to that.
float Circ(float t) {
    return 1.0f - std::sqrt(1.0f - t * t);
}
float Back(float t) {
    return t * t * ((BACK + 1.0f) * t - BACK);
}
float BackInOut(float t) {
    return t * t * ((BACK_IN_OUT + 1.0f) * t - BACK_IN_OUT);
}

constexpr std::array<std::pair<std::string_view, Ease>, 16> NAMES{{
    {"Linear", Ease::Linear},
    {"InQuad", Ease::InQuad},
    {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},
    {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},
    {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},
    {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},
    {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack},
    {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},
}};
}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return Quad(t);
        case Ease::OutQuad:
            return 1.0f - Quad(1.0f - t);
        case Ease::InOutQuad:
            return InOut(t, Quad);
        case Ease::InCubic:
            return Cubic(t);
        case Ease::OutCubic:
            return 1.0f - Cubic(1.0f - t);
        case Ease::InOutCubic:
            return InOut(t, Cubic);
        case Ease::InQuart:
            return Quart(t);
        case Ease::OutQuart:
            return 1.0f - Quart(1.0f - t);
        case Ease::InOutQuart:
            return InOut(t, Quart);
        case Ease::InCirc:
            return Circ(t);
        case Ease::OutCirc:
            return 1.0f - Circ(1.0f - t);
        case Ease::InOutCirc:
            return InOut(t, Circ);
        case Ease::InBack:
            return Back(t);
        case Ease::OutBack:
            return 1.0f - Back(1.0f - t);
        case Ease::InOutBack:
            return InOut(t, BackInOut);
    }
    // Reached only by a value outside the enumerators, which then runs linearly.
    return t;
}

// Matches the whole name, case included, and leaves out untouched on failure.
bool ParseEase(std::string_view name, Ease& out) {
    for (const auto& [text, ease] : NAMES) {
        if (text == name) {
            out = ease;
            return true;
        }
    }
    return false;
}

}  // namespace engine
