#pragma once
// What animates objects (the tween runner, a floor above the scene): told when an object with
// live tweens is destroyed, so no tween outlives its target.

namespace engine {

class GameObject;

class TweenTargets {
public:
    virtual ~TweenTargets() = default;
    virtual void KillTarget(GameObject& target) = 0;
};

}  // namespace engine
