#pragma once
// A 2D affine map (rotation, scale, translation) from an object's local space to its parent's
// or to the canvas. Column convention: p' = (a*x + c*y + tx, b*x + d*y + ty).

#include "engine/math/Vec2.h"

namespace engine {

struct Affine2D {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine2D Translation(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2D Scaling(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    static Affine2D RotationDegrees(float degrees);

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    float Determinant() const { return a * d - b * c; }
    // Only meaningful when Determinant() is not 0 (an object scaled to nothing has no inverse).
    Affine2D Inverse() const;
    Affine2D operator*(const Affine2D& o) const;  // this after o
};

}  // namespace engine
