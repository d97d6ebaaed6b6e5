#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"

namespace engine {

float ScrollView::Overflow() const {
    if (!content) return 0.0f;
    return std::max(0.0f, top + content->Size().y + bottom - rectTransform().Size().y);
}

void ScrollView::ScrollBy(float units) {
    scrolled += units;
    Place();
}

void ScrollView::OnEnable() {
    scrolled = 0.0f;
    Place();
}

void ScrollView::Update() {
    float units = 0.0f;
    const float notches = Input::GetWheelNotches();
    if (notches != 0.0f && rectTransform().ContainsCanvasPoint(Input::wheelPosition()))
        units -= notches * NOTCH;
    // A page is the room the list shows, less a notch so the last row seen stays in view.
    const float page = std::max(NOTCH, rectTransform().Size().y - top - bottom - NOTCH);
    if (Input::GetKeyDown(Key::PageDown)) units += page;
    if (Input::GetKeyDown(Key::PageUp)) units -= page;
    ScrollBy(units);  // also keeps a list that has shrunk within its ends
}

void ScrollView::Place() {
    scrolled = std::clamp(scrolled, 0.0f, Overflow());
    if (content) content->anchoredPosition.y = scrolled - top;
}

}  // namespace engine
