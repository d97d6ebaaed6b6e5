/*
 * Switches the level screen in and out of drawing by scaling two groups of controls in opposite
 * directions and waking or hiding the drawer. Entering also starts a routine that later pushes a
 * back-key entry; leaving stops that routine and removes the entry. Either may be called while
 * earlier scalings still run, because DoItems replaces them.
 */
#include "drawing/DrawDisplayer.h"

#include <algorithm>

#include "core/AudioManager.h"
#include "core/Localized.h"
#include "drawing/Drawer.h"
#include "engine/scene/GameObject.h"
#include "ui/DarkBackgroundFader.h"
#include "ui/Hierarchy.h"
#include "ui/Motion.h"
#include "ui/Toast.h"

namespace drawing {

void DrawDisplayer::OnEnterDrawMode() {
    core::AudioManager::PlaySound(core::AudioManager::OPEN_SOUND);
    if (darkBackgroundFader) darkBackgroundFader->FadeBackground(true);
    gameObject().SetActive(true);
    // The level's items shrink from 0 to 0.3 s and the tools grow from 0.15 to 0.45 s, so the two
    // changes overlap by 0.15 s.
    DoItems(levelItems, 0.0f, false);
    DoItems(drawItems, ITEM_DELAY, true);
    if (drawer) drawer->SetActive(true);
    // Entering twice within the delay would otherwise push two entries, while boundEntry can
    // remember only one.
    StopRoutine(pendingBinding);
    pendingBinding = StartRoutine(HandleDrawHierarchy(true));
    // The flag stays false when the toast is not shown, so the next entry tries again.
    if (!hintShown) hintShown = ui::Toast::Show(hintIcon, core::Localized("draw_hint"));
}

void DrawDisplayer::OnExitDrawMode() {
    // A binding still to come would make the back key close a pad that is already closed.
    StopRoutine(pendingBinding);
    // Only the pad's own entry goes, wherever it stands.
    ui::Hierarchy* hierarchy = ui::Hierarchy::Instance();
    if (boundEntry != 0 && hierarchy) hierarchy->Remove(boundEntry);
    boundEntry = 0;
    core::AudioManager::PlaySound(core::AudioManager::CLOSE_SOUND);
    if (drawer) {
        // A tap that closes the pad may have left a dot with its press; kept, it would come back
        // with the other strokes on the next visit.
        if (auto* strokes = drawer->GetComponent<Drawer>()) strokes->DropPressDot();
        drawer->SetActive(false);
    }
    if (darkBackgroundFader) darkBackgroundFader->FadeBackground(false);
    DoItems(drawItems, 0.0f, false);
    DoItems(levelItems, ITEM_DELAY, true);
}

void DrawDisplayer::DoItems(const std::vector<engine::RectTransform*>& items, float delay,
                            bool show) {
    for (engine::RectTransform* item : items) {
        if (!item) continue;
        auto running = std::find_if(scaling.begin(), scaling.end(),
                                    [item](const auto& entry) { return entry.first == item; });
        if (running == scaling.end())
            running = scaling.emplace(scaling.end(), item, engine::Tween{});
        // Each item has one slot in `scaling`, so the change to stop is found by the item's
        // pointer.
        running->second.Kill();
        running->second = ui::ScaleTo(*item, show ? 1.0f : 0.0f, ITEM_DURATION, delay);
    }
}

bool DrawDisplayer::IsInDrawMode() const {
    return drawer && drawer->activeSelf();
}

engine::Routine DrawDisplayer::HandleDrawHierarchy(bool show) {
    co_await engine::Wait{HIERARCHY_DELAY};
    ui::Hierarchy* hierarchy = ui::Hierarchy::Instance();
    if (!show || !hierarchy) co_return;
    boundEntry = hierarchy->Push([this] { OnExitDrawMode(); });
}

}  // namespace drawing
