#pragma once
// Turns touches on the pad into strokes: a press starts a stroke at the pointer in the current
// colour, moves draw it on, a release that did not move leaves a short dot. Strokes are children
// of the drawer's object, so they hide with it outside draw mode and come back with it; they are
// kept on a stack for erasing. Lives on the pad's drawing object (active only in draw mode) and
// dies with its screen, strokes and chosen colour with it.

#include <array>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Color.h"

namespace engine {
class GameObject;
class RectTransform;
class TrailRenderer;
}  // namespace engine

namespace drawing {

class Drawer : public engine::Component {
public:
    static constexpr std::size_t COLOR_COUNT = 12;
    // The chosen colour is marked by a ring around its button, grown in; the others' rings are
    // shrunk away (a smaller dot read as a lighter colour, not as the chosen one).
    static constexpr float SELECTED_SCALE = 1.0f;
    static constexpr float UNSELECTED_SCALE = 0.0f;
    static constexpr float SCALE_DURATION = 0.2f;
    // A release closer than this to where the stroke began (canvas units) is a tap, nudged by
    // DOT_NUDGE along x so that its dot shows.
    static constexpr float DOT_DISTANCE = 1.0f;
    static constexpr float DOT_NUDGE = 1.0f;

    // The first colour, chosen when the pad opens, is a dark ink: white, the usual first pen,
    // barely shows on the level's light background and not at all on its white cards.
    std::array<engine::Color, COLOR_COUNT> colors{{
        {38, 50, 56, 255},
        {255, 235, 59, 255},
        {255, 152, 0, 255},
        {244, 67, 54, 255},
        {156, 39, 176, 255},
        {63, 81, 181, 255},
        {33, 150, 243, 255},
        {76, 175, 80, 255},
        {139, 195, 74, 255},
        {144, 164, 174, 255},
        {233, 30, 99, 255},
        {77, 182, 172, 255},
    }};
    engine::Color currentColor{};
    engine::Prefab trailTemplate;  // from the layout: an object with a TrailRenderer
    engine::TrailRenderer* thisTrail = nullptr;
    engine::Vec2 startPos{};
    std::array<engine::RectTransform*, COLOR_COUNT> colorMarks{};  // from the layout: the rings
    engine::RectTransform* previousColorMark = nullptr;
    std::vector<engine::TrailRenderer*> trails;  // the newest last

    // Removes the press's own dot and the stroke before it.
    void EraseBack();
    void EraseAll();
    void SelectColor(int index);
    // A tool tapped with the pointer acts on the release: the dot its press left under the tool
    // is no part of the drawing, so that erase-back always takes the last stroke the player sees.
    void DropPressDot();

protected:
    void Start() override;
    void Update() override;

private:
    void BeginStroke(engine::Vec2 at);
    void PopTrail();
};

}  // namespace drawing
