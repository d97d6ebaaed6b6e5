/*
 * Turns a score into a horizontal place on the curve and slides the cursor there, slowing towards
 * the end.
 */
#include "iqtest/IQGraph.h"

#include <algorithm>

#include "engine/anim/Tween.h"
#include "engine/scene/RectTransform.h"
#include "ui/Motion.h"

namespace iqtest {

void IQGraph::Start() {
    graphWidth = rectTransform().Size().x;
}

// With a width of 600 each point is 5 units: IQ 100 gives 300, IQ 51 gives 55, and IQ 50 drops to
// 0.
float IQGraph::CursorTarget(int IQ, float width) {
    const int fromLeft = IQ < 51 ? 0 : IQ - 40;
    return static_cast<float>(fromLeft) * width / 120.0f;
}

// The upper bound is never below the inset, since std::clamp needs ordered bounds even when the
// width is still 0.
float IQGraph::CursorPlace(int IQ, float width, float inset) {
    return std::clamp(CursorTarget(IQ, width), inset, std::max(inset, width - inset));
}

void IQGraph::RunGraphCursor(int IQ) {
    if (!graphCursor) return;
    // Asked before the graph's first frame on screen: its width is already laid out.
    if (graphWidth == 0.0f) graphWidth = rectTransform().Size().x;
    ui::MoveTo(*graphCursor,
               {CursorPlace(IQ, graphWidth, edgeInset), graphCursor->anchoredPosition.y},
               CURSOR_DURATION, ui::MotionWay::In)
        .SetEase(engine::Ease::OutCubic);
}

}  // namespace iqtest
