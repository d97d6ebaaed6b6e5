#include "drawing/Drawer.h"

#include "core/AudioManager.h"
#include "drawing/PadPoint.h"
#include "engine/anim/Tween.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/TrailRenderer.h"

namespace drawing {

void Drawer::Start() {
    trails.clear();
    currentColor = colors[0];
    previousColorMark = colorMarks[0];
}

void Drawer::Update() {
    if (engine::Input::touchCount() < 1) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    const engine::Vec2 at = AnchoredPositionAt(gameObject(), touch.position);
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            BeginStroke(at);
            break;
        case engine::TouchPhase::Moved:
            if (thisTrail) thisTrail->MoveTo(at);
            break;
        case engine::TouchPhase::Ended:
            if (!thisTrail) break;
            // The release point belongs to the stroke too: a quick flick still reaches it.
            thisTrail->MoveTo(at);
            // Only the distance between press and release counts, not the path drawn. A press at
            // (10, 20) released at (10.4, 20) is 0.4 away, so the line goes on to (11.4, 20).
            if ((at - startPos).Length() < DOT_DISTANCE)
                thisTrail->MoveTo(at + engine::Vec2{DOT_NUDGE, 0.0f});
            break;
        default:
            break;
    }
}

void Drawer::BeginStroke(engine::Vec2 at) {
    startPos = at;
    engine::GameObject& stroke = scene().Instantiate(trailTemplate, &gameObject(), "Stroke");
    auto* trail = stroke.GetComponent<engine::TrailRenderer>();
    if (!trail) {
        engine::Log::Error("Drawer: the stroke template has no trail");
        scene().Destroy(stroke);
        // With no current stroke, the moves and the release of this touch are ignored.
        thisTrail = nullptr;
        return;
    }
    trail->color = currentColor;
    trail->MoveTo(at);
    thisTrail = trail;
    trails.push_back(trail);
}

void Drawer::PopTrail() {
    // The stack must not be empty; every caller checks first.
    engine::TrailRenderer* newest = trails.back();
    trails.pop_back();
    // Cleared before the stroke is destroyed, so that Update cannot move a trail that is gone.
    if (newest == thisTrail) thisTrail = nullptr;
    scene().Destroy(newest->gameObject());
}

void Drawer::EraseBack() {
    core::AudioManager::PlaySound(core::AudioManager::OPEN_SOUND);
    // With strokes A and B and the press's dot on the stack, the dot and B go and A stays; a lone
    // entry is simply removed.
    if (!trails.empty()) PopTrail();
    if (!trails.empty()) PopTrail();
}

void Drawer::EraseAll() {
    core::AudioManager::PlaySound(core::AudioManager::OPEN_SOUND);
    while (!trails.empty()) PopTrail();
}

void Drawer::DropPressDot() {
    // Since `thisTrail` outlives its touch, the Ended phase is what tells the dot of this press
    // from a stroke finished earlier. A second call during the same release does nothing, because
    // PopTrail has cleared the pointer.
    const bool releasing = engine::Input::touchCount() > 0 &&
                           engine::Input::GetTouch(0).phase == engine::TouchPhase::Ended;
    if (releasing && thisTrail && !trails.empty() && trails.back() == thisTrail) PopTrail();
}

void Drawer::SelectColor(std::size_t i) {
    if (i >= COLOR_COUNT) {
        engine::Log::Error("Drawer: no colour ", i);
        return;
    }
    DropPressDot();
    if (previousColorMark)
        engine::Tween::Scale(*previousColorMark, UNSELECTED_SCALE, SCALE_DURATION);
    core::AudioManager::PlaySound(core::AudioManager::OPEN_SOUND);
    currentColor = colors[i];
    if (colorMarks[i]) engine::Tween::Scale(*colorMarks[i], SELECTED_SCALE, SCALE_DURATION);
    previousColorMark = colorMarks[i];
}

}  // namespace drawing
