#pragma once
// Where objects land on the canvas, for tests that check one thing stays clear of another.

#include <algorithm>
#include <cmath>

#include "engine/math/Rect.h"
#include "engine/scene/GameObject.h"

namespace testing_support {

// The object's rectangle on the canvas, at its current scale.
inline engine::Rect OnCanvas(const engine::GameObject& object) {
    const engine::RectTransform& rect = object.rectTransform();
    const engine::Rect local = rect.LocalRect();
    const engine::Affine2D toCanvas = rect.LocalToCanvas();
    const engine::Vec2 a = toCanvas.Apply(local.Min());
    const engine::Vec2 b = toCanvas.Apply(local.Max());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

}  // namespace testing_support
