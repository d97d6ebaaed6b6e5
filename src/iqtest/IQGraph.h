#pragma once
// The IQ curve of the results panel with its cursor: the graph's width stands for IQ 40 to 160,
// and the cursor runs to the score, kept whole on the curve at either end. Lives on the curve's
// object; dies with its screen.

#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace iqtest {

class IQGraph : public engine::Component {
public:
    static constexpr float CURSOR_DURATION = 3.0f;

    engine::RectTransform* graphCursor = nullptr;  // from the layout; anchored at the left edge
    float graphWidth = 0.0f;                       // its own rectangle's width
    // From the layout: half the cursor's widest part, so at either end it stays on the curve.
    float edgeInset = 0.0f;

    void RunGraphCursor(int IQ);
    // Where the cursor stops for a score: scores up to 50 stay at the left edge.
    static float CursorTarget(int IQ, float width);
    // Where the cursor is drawn: the target, kept `inset` inside either end.
    static float CursorPlace(int IQ, float width, float inset);

protected:
    void Start() override;
};

}  // namespace iqtest
