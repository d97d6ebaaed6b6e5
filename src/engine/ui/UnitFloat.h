#pragma once
// A float that stays within 0..1 whatever is written to it: fill amounts read back clamped, so
// a bar set to 1.2 reads 1 and a bar set below 0 (or to NaN) reads 0.

namespace engine {

class UnitFloat {
public:
    constexpr UnitFloat(float v = 0.0f) : value(Clamp(v)) {}
    constexpr UnitFloat& operator=(float v) {
        value = Clamp(v);
        return *this;
    }
    constexpr UnitFloat& operator+=(float d) { return *this = value + d; }
    constexpr UnitFloat& operator-=(float d) { return *this = value - d; }
    constexpr operator float() const { return value; }

private:
    // Written so that NaN fails the first test and lands on 0.
    static constexpr float Clamp(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }
    float value;
};

}  // namespace engine
