/*
 * Works out size and placement from anchors, pivot and offsets. Sizes depend on the parent's, so a
 * query climbs to the root, whose parent rectangle is the scene's canvas size. Nothing is stored,
 * so changes to an ancestor show in the next call.
 */
#include "engine/scene/RectTransform.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    pivot = {0.5f, 0.5f};
    anchoredPosition = {};
    sizeDelta = {};
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin = min;
    anchorMax = max;
}

// Anchors 0 to 1 with a delta of -20 in a parent 200 wide give 180; equal anchors leave the delta
// alone as the size.
Vec2 RectTransform::SizeIn(Vec2 parentSize) const {
    return (anchorMax - anchorMin) * parentSize + sizeDelta;
}

Rect RectTransform::ParentLocalRect() const {
    const GameObject* parent = owner->parent();
    if (!parent) {
        const Vec2 canvas = owner->scene().canvasSize;
        return {0, 0, canvas.x, canvas.y};
    }
    return parent->rectTransform().LocalRect();
}

Vec2 RectTransform::Size() const {
    return SizeIn(ParentLocalRect().Size());
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    // The pivot is the local origin: at 0.5, a width of 100 runs from -50 to 50.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Affine2D RectTransform::LocalToParentIn(const Rect& parentLocalRect) const {
    const Vec2 parentSize = parentLocalRect.Size();
    const Vec2 anchorReference =
        parentLocalRect.Min() + (anchorMin + (anchorMax - anchorMin) * pivot) * parentSize;
    const Vec2 pivotInParent = anchorReference + anchoredPosition;
    // Applied from right to left, so scaling and rotation happen about the pivot before it is
    // moved into place.
    return Affine2D::Translation(pivotInParent) * Affine2D::RotationDegrees(rotation) *
           Affine2D::Scaling(localScale);
}

Affine2D RectTransform::LocalToParent() const {
    return LocalToParentIn(ParentLocalRect());
}

Affine2D RectTransform::LocalToCanvas() const {
    const GameObject* parent = owner->parent();
    const Affine2D local = LocalToParent();
    return parent ? parent->rectTransform().LocalToCanvas() * local : local;
}

Vec2 RectTransform::CanvasCenter() const {
    return LocalToCanvas().Apply(LocalRect().Center());
}

bool RectTransform::ContainsCanvasPoint(Vec2 canvasPoint) const {
    const Affine2D toCanvas = LocalToCanvas();
    // An object scaled to nothing has no inverse map, so no point hits it.
    if (std::fabs(toCanvas.Determinant()) < 1e-8f) return false;
    return LocalRect().Contains(toCanvas.Inverse().Apply(canvasPoint));
}

}  // namespace engine
