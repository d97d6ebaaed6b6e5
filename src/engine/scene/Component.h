#pragma once
// A behaviour attached to a GameObject, which owns it and destroys it with itself.
// The scene calls the hooks at the moments their names say; see Scene for the order.

#include <cstddef>
#include <cstdint>

namespace engine {

class GameObject;
class RectTransform;
class Routine;
class Scene;

using RoutineId = std::uint64_t;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *owner; }
    RectTransform& rectTransform() const;
    Scene& scene() const;

    // Starts a timed sequence owned by this component: it runs at once up to its first wait and
    // ends when the object is deactivated or destroyed. Returns 0 when the object is inactive.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    bool started() const { return hasStarted; }
    // Whether Update still runs while the game is paused: only for what covers the game.
    virtual bool RunsWhileGamePaused() const { return false; }

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Scene;
    friend class RoutineScheduler;

    GameObject* owner = nullptr;
    std::size_t registrySlot = 0;
    int liveRoutines = 0;
    bool hasAwoken = false;
    bool hasStarted = false;
    bool queuedForStart = false;
};

}  // namespace engine
