/*
 * Builds, composes and inverts the maps in closed form, in the column convention of the header.
 */
#include "engine/math/Affine2D.h"

#include <numbers>

namespace engine {

Affine2D Affine2D::RotationDegrees(float degrees) {
    const float r = degrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(r);
    const float sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
}

Affine2D Affine2D::Inverse() const {
    // A zero determinant gives infinities or NaN. The new translation is the old one sent through
    // the inverted linear part and negated.
    const float det = Determinant();
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
}

Affine2D Affine2D::operator*(const Affine2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

}  // namespace engine
