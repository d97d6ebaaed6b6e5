#pragma once
// The switch of the drawing pad on the level screen: entering dims the level, shrinks its controls
// away, grows the pad's tools and wakes the drawer; leaving does the reverse. 0.42 s after
// entering, the back key is bound to leaving. Lives on the pad's object (inactive until the pad
// is first opened, then left active) and dies with its screen.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "ui/Hierarchy.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace ui {
class DarkBackgroundFader;
}

namespace drawing {

class DrawDisplayer : public engine::Component {
public:
    static constexpr float ITEM_DURATION = 0.3f;
    static constexpr float ITEM_DELAY = 0.15f;  // the second group waits for the first to shrink
    static constexpr float HIERARCHY_DELAY = 0.42f;

    // From the layout.
    ui::DarkBackgroundFader* darkBackgroundFader = nullptr;
    std::vector<engine::RectTransform*> levelItems;
    std::vector<engine::RectTransform*> drawItems;
    engine::GameObject* drawer = nullptr;
    std::string hintIcon;  // shown with the hint on the first visit of a screen

    void OnEnterDrawMode();
    void OnExitDrawMode();
    // Scales each item to 1 (show) or 0 over ITEM_DURATION, starting after `delay`. An item's
    // earlier change is cut short, so a quick way back cannot end on the wrong side.
    void DoItems(const std::vector<engine::RectTransform*>& items, float delay, bool show);
    // Draw mode is on while the drawer is awake.
    bool IsInDrawMode() const;

private:
    engine::Routine HandleDrawHierarchy(bool show);

    std::vector<std::pair<engine::RectTransform*, engine::Tween>> scaling;
    engine::RoutineId pendingBinding = 0;  // stopping it once it has run is harmless
    bool hintShown = false;
    ui::Hierarchy::EntryId boundEntry = 0;  // the pad's back-key entry, 0 when none
};

}  // namespace drawing
