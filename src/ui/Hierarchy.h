#pragma once
// The back-key stack of a screen: the back key runs the action on top without removing it; each
// action pops its own entry when it closes what it opened. One per screen, on a screen object;
// a second one destroys its own object. Dies with its screen.

#include <functional>
#include <stack>

#include "engine/scene/Component.h"
#include "engine/scene/SceneSingleton.h"

namespace ui {

class Hierarchy : public engine::Component, public engine::SceneSingleton<Hierarchy> {
public:
    // Back-key actions, the newest on top. Users push and pop it directly.
    std::stack<std::function<void()>> hierarchy;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace ui
