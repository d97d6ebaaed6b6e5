#pragma once
// A curve of keyframes with tangents, evaluated by cubic Hermite interpolation between keys and
// held flat outside them. Used for the eases that screens set in their layout.

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // 0 -> 0 to 1 -> 1 with the given slopes at both ends (1, 1 is a straight line).
    static AnimationCurve EaseInOut(float startSlope = 0.0f, float endSlope = 0.0f);
    static AnimationCurve Linear() { return EaseInOut(1.0f, 1.0f); }

    void AddKey(Keyframe key);
    float Evaluate(float time) const;
    const std::vector<Keyframe>& keys() const { return keyframes; }
    bool empty() const { return keyframes.empty(); }

private:
    std::vector<Keyframe> keyframes;  // sorted by time
};

}  // namespace engine
