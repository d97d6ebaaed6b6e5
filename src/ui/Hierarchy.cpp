#include "ui/Hierarchy.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace ui {

void Hierarchy::Awake() {
    if (!ClaimInstance(*this)) scene().Destroy(gameObject());
}

void Hierarchy::Update() {
    if (!engine::Input::GetBackKeyDown() || hierarchy.empty()) return;
    // A copy: the action normally pops its own entry, which would destroy it mid-call.
    const std::function<void()> action = hierarchy.top();
    if (action) action();
}

}  // namespace ui
