#pragma once
// A vertical list that may be taller than its room: the content (a child rectangle hanging from
// the object's top) moves under the mouse wheel while the pointer is over the object, and a page
// at a time with PageUp and PageDown while the object is shown. It never moves past either end of
// the content, so a list that fits stays put; it starts again from the top each time the object
// is shown. Lives on the object framing the list, set up by the layout; dies with it.

#include "engine/scene/Component.h"

namespace engine {

class RectTransform;

class ScrollView : public Component {
public:
    static constexpr float NOTCH = 80.0f;  // canvas units the list moves per notch of the wheel

    RectTransform* content = nullptr;  // from the layout: anchored and pivoted at its top
    float top = 0.0f;                  // layout: the content's top below the object's, at rest
    float bottom = 0.0f;               // layout: room kept below the content's end

    // How far down the list has moved, and how far it can.
    float offset() const { return scrolled; }
    float Overflow() const;
    // Positive: further down the list. Stays within 0 to Overflow().
    void ScrollBy(float units);

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Place();

    float scrolled = 0.0f;
};

}  // namespace engine
