/*
 * Takes the canvas point into the parent's local space by the inverse transform, then measures it
 * from the rectangle's centre.
 */
#include "drawing/PadPoint.h"

#include "engine/scene/GameObject.h"

namespace drawing {

engine::Vec2 AnchoredPositionAt(const engine::GameObject& parent, engine::Vec2 canvasPoint) {
    const engine::RectTransform& rect = parent.rectTransform();
    const engine::Rect own = rect.LocalRect();
    const engine::Vec2 centre = own.Min() + own.Size() * 0.5f;
    return rect.LocalToCanvas().Inverse().Apply(canvasPoint) - centre;
}

}  // namespace drawing
