/*
 * Interpolates between keys with cubic Hermite segments. AddKey keeps the keys sorted by time,
 * which the binary search in Evaluate relies on, and times outside the keys give the nearest end
 * value.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::EaseInOut(float startSlope, float endSlope) {
    return AnimationCurve{{0.0f, 0.0f, startSlope, startSlope}, {1.0f, 1.0f, endSlope, endSlope}};
}

void AnimationCurve::AddKey(Keyframe key) {
    // A key with the time of an existing one goes after it.
    auto at = std::upper_bound(keyframes.begin(), keyframes.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    keyframes.insert(at, key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keyframes.empty()) return 0.0f;
    if (time <= keyframes.front().time) return keyframes.front().value;
    if (time >= keyframes.back().time) return keyframes.back().value;
    // The time now lies strictly between the first and last keys, so both `next` and the key
    // before it exist.
    auto next = std::upper_bound(keyframes.begin(), keyframes.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& b = *next;
    const Keyframe& a = *(next - 1);
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float s = (time - a.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per unit of time, hence the scaling by span. EaseInOut(0, 0) at 0.25
    // gives h01 = 0.15625, which is the result.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

}  // namespace engine
