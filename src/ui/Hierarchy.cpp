/*
 * Back actions are stacked in a vector whose last element is the top. Update runs the top one when
 * the back key goes down and leaves its entry in place until Pop, Remove or Clear takes it out.
 */
#include "ui/Hierarchy.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace ui {

void Hierarchy::Awake() {
    if (!ClaimInstance(*this)) scene().Destroy(gameObject());
}

Hierarchy::EntryId Hierarchy::Push(Action action) {
    entries.push_back({++lastId, std::move(action)});
    // Ids start at 1 and Clear does not reset them, so an old id cannot match a newer entry.
    return lastId;
}

void Hierarchy::Pop() {
    if (!entries.empty()) entries.pop_back();
}

bool Hierarchy::Remove(EntryId entry) {
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [entry](const Entry& e) { return e.id == entry; });
    if (it == entries.end()) return false;
    entries.erase(it);
    return true;
}

void Hierarchy::Clear() {
    entries.clear();
}

void Hierarchy::Update() {
    if (!engine::Input::GetBackKeyDown() || entries.empty()) return;
    // A copy: the action normally pops its own entry, which would destroy it mid-call.
    const Action action = entries.back().action;
    // An empty action does nothing, yet still keeps the key from the entries below it.
    if (action) action();
}

}  // namespace ui
