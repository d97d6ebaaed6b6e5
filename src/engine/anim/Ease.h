#pragma once
// The standard Penner easing functions of t in 0..1, named so data can name them.

#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
};

float Evaluate(Ease ease, float t);
// "OutCubic" -> Ease::OutCubic; false for an unknown name.
bool ParseEase(std::string_view name, Ease& out);

}  // namespace engine
