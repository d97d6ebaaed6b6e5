/*
 * Moves its object to the pointer in each frame that passes the input test, extending the trail if
 * there is one and setting the anchored position otherwise.
 */
#include "drawing/TrailDraw.h"

#include "drawing/PadPoint.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TrailRenderer.h"

namespace drawing {

void TrailDraw::Update() {
    const bool touchMoved = engine::Input::touchCount() > 0 &&
                            engine::Input::GetTouch(0).phase == engine::TouchPhase::Moved;
    if (!touchMoved && !engine::Input::GetMouseButton(0)) return;
    const engine::GameObject* parent = gameObject().parent();
    // Positions are relative to the parent, so an object without one stays put.
    if (!parent) return;
    const engine::Vec2 at = AnchoredPositionAt(*parent, engine::Input::mousePosition());
    if (auto* trail = gameObject().GetComponent<engine::TrailRenderer>())
        trail->MoveTo(at);
    else
        rectTransform().anchoredPosition = at;
}

}  // namespace drawing
