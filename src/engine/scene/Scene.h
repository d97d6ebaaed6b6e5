#pragma once
// The tree of live objects of the running game, with the screens that fill it. Owns the root
// objects and runs the component hooks:
//  - Awake when the object exists and is active, after the building code (a screen builder or a
//    prefab) has finished binding fields; an object built inactive awakes at its first activation.
//  - OnEnable / OnDisable whenever the object becomes active / inactive in the hierarchy.
//  - Start once, in the frame's start phase, before the component's first Update.
//  - OnDestroy at the end of the frame in which Destroy was asked for.
// Screen changes happen at the end of the frame too: every object not marked to survive is
// destroyed, then the new screen's builder runs.

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/scene/GameObject.h"

namespace engine {

class RoutineScheduler;
class TweenTargets;

// Told about every object just before it is destroyed (whoever keeps pointers across frames).
class DestroyObserver {
public:
    virtual ~DestroyObserver() = default;
    virtual void OnDestroying(GameObject& object) = 0;
};

using ScreenBuilder = std::function<void(Scene&)>;
using Prefab = std::function<void(GameObject& root)>;

class Scene {
public:
    Scene(RoutineScheduler& routines, TweenTargets& tweens);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    // The scene of the running game (the latest one made).
    static Scene& Current();

    // The canvas in canvas units: 720 wide, as tall as the window's aspect makes it.
    Vec2 canvasSize{720.0f, 1280.0f};
    // Set by the game to end the run (the main menu's quit); the application ends it cleanly.
    bool quitRequested = false;

    GameObject& CreateObject(std::string name);
    // A root object by name (the first match), or a path from a root: "Canvas/Menu/PlayButton".
    GameObject* Find(std::string_view path) const;
    std::size_t rootCount() const { return roots.size(); }
    GameObject& root(std::size_t index) const { return *roots[index]; }

    void Destroy(GameObject& object);

    // Builds a copy of a prefab under parent (a root when parent is nullptr) and wakes it.
    GameObject& Instantiate(const Prefab& prefab, GameObject* parent, std::string name);

    // Screens are numbered; Load switches at the end of the current frame.
    void RegisterScreen(int index, ScreenBuilder builder);
    bool HasScreen(int index) const { return screenBuilders.contains(index); }
    void LoadScreen(int index);
    int currentScreen() const { return activeScreen; }
    std::optional<int> pendingScreen() const { return requestedScreen; }

    // Building scope: components added inside it wake only when the outermost scope closes.
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene);
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;
        ~BuildScope();

    private:
        Scene& scene;
    };

    // Frame phases, called by the frame loop in this order.
    void RunStartPhase();
    // With the game paused, only the components that run while paused update.
    void RunUpdatePhase(bool gamePaused = false);
    void FlushDestroyed();
    void ApplyPendingScreen();

    void SendApplicationPause(bool paused);
    void SendApplicationQuit();

    void SetDestroyObserver(DestroyObserver* observer) { destroyObserver = observer; }

    RoutineScheduler& routines() const { return routineScheduler; }

private:
    friend class GameObject;

    void Register(Component& component);
    void Wake(Component& component);
    void ActivityChanged(const std::vector<Component*>& affected, bool nowActive);
    void QueueStart(Component& component);
    void FlushAwake();
    void DestroyNow(GameObject& object);
    void TearDown(GameObject& object, bool wasActive);
    void CompactRegistry();
    void DestroyAll(bool keepPersistent);

    RoutineScheduler& routineScheduler;
    TweenTargets& tweenTargets;
    std::vector<std::unique_ptr<GameObject>> roots;
    std::vector<Component*> registry;
    std::size_t registryHoles = 0;
    std::vector<Component*> awaitingAwake;
    std::vector<Component*> awaitingStart;
    std::vector<Component*> startBatch;
    std::vector<GameObject*> destroyQueue;
    std::map<int, ScreenBuilder> screenBuilders;
    std::optional<int> requestedScreen;
    int activeScreen = -1;
    int buildDepth = 0;
    DestroyObserver* destroyObserver = nullptr;
};

}  // namespace engine
