/*
 * Keeps a flat registry of components beside the object tree and drives their hooks from it. A
 * component enters through Register, wakes at once or when the outermost build scope closes, then
 * queues for the start phase and receives updates only after Start. Destruction is queued and
 * carried out by FlushDestroyed, which the destructor and screen changes also go through. A dead
 * component leaves a null slot until CompactRegistry runs, so the others keep their indices in the
 * meantime.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cassert>

#include "engine/platform/Log.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/TweenTargets.h"

namespace engine {
namespace {
Scene* currentScene = nullptr;

void CollectComponents(GameObject& object, std::vector<Component*>& out) {
    for (std::size_t i = 0; i < object.componentCount(); ++i) out.push_back(&object.component(i));
    for (std::size_t i = 0; i < object.childCount(); ++i) CollectComponents(object.child(i), out);
}

bool HasQueuedAncestor(const GameObject& object) {
    for (const GameObject* p = object.parent(); p; p = p->parent())
        if (p->isDestroyed()) return true;
    return false;
}
}  // namespace

Scene::Scene(RoutineScheduler& routines, TweenTargets& tweens)
    : routineScheduler(routines), tweenTargets(tweens) {
    currentScene = this;
    registry.reserve(1024);
    awaitingStart.reserve(256);
    startBatch.reserve(256);
    destroyQueue.reserve(64);
}

Scene::~Scene() {
    // Persistent roots go too, and their last hooks can still reach the scene through Current()
    // because the pointer is cleared afterwards.
    DestroyAll(false);
    if (currentScene == this) currentScene = nullptr;
}

Scene& Scene::Current() {
    assert(currentScene && "Scene: no game is running");
    return *currentScene;
}

GameObject& Scene::CreateObject(std::string name) {
    roots.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    return *roots.back();
}

// "Canvas/Menu/PlayButton" splits at index 6: roots are compared with "Canvas", and the match
// searches itself for "Menu/PlayButton". When that fails, the next root of the same name is tried.
GameObject* Scene::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& r : roots) {
        if (r->isDestroyed() || r->name() != head) continue;
        if (slash == std::string_view::npos) return r.get();
        if (GameObject* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

void Scene::Destroy(GameObject& object) {
    if (object.destroyQueued) return;
    object.destroyQueued = true;
    destroyQueue.push_back(&object);
}

GameObject& Scene::Instantiate(const Prefab& prefab, GameObject* parent, std::string name) {
    // Opened before the object exists, so components added by the prefab find their fields bound
    // when they wake. Inside another scope the depth only falls from 2 to 1 here, and waking is
    // left to the outer one.
    BuildScope scope(*this);
    GameObject& created =
        parent ? parent->CreateChild(std::move(name)) : CreateObject(std::move(name));
    prefab(created);
    return created;
}

void Scene::RegisterScreen(int index, ScreenBuilder builder) {
    screenBuilders[index] = std::move(builder);
}

void Scene::LoadScreen(int index) {
    if (!screenBuilders.contains(index)) {
        Log::Error("No screen is registered with index ", index);
        return;
    }
    requestedScreen = index;
}

Scene::BuildScope::BuildScope(Scene& s) : scene(s) {
    ++scene.buildDepth;
}

Scene::BuildScope::~BuildScope() {
    if (--scene.buildDepth == 0) scene.FlushAwake();
}

void Scene::Register(Component& component) {
    component.registrySlot = registry.size();
    registry.push_back(&component);
    if (buildDepth > 0) {
        awaitingAwake.push_back(&component);
    } else if (component.gameObject().activeInHierarchy()) {
        Wake(component);
    }
}

void Scene::Wake(Component& component) {
    // Set before the call, so an activation triggered from inside Awake cannot run Awake a second
    // time.
    component.hasAwoken = true;
    component.Awake();
    // Awake may have deactivated or destroyed its own object; it then gets neither OnEnable nor a
    // place in the start queue.
    if (!component.gameObject().activeInHierarchy() || component.gameObject().isDestroyed()) return;
    component.OnEnable();
    QueueStart(component);
}

void Scene::FlushAwake() {
    std::vector<Component*> batch;
    // Hooks may build more objects while the batch runs; a scope they close flushes the fresh
    // list, not the one being walked. Components on inactive objects drop out here and are woken
    // by ActivityChanged later.
    batch.swap(awaitingAwake);
    for (Component* c : batch)
        if (!c->hasAwoken && c->gameObject().activeInHierarchy() && !c->gameObject().isDestroyed())
            Wake(*c);
}

void Scene::QueueStart(Component& component) {
    if (component.hasStarted || component.queuedForStart) return;
    component.queuedForStart = true;
    awaitingStart.push_back(&component);
}

void Scene::ActivityChanged(const std::vector<Component*>& affected, bool nowActive) {
    for (Component* c : affected) {
        GameObject& object = c->gameObject();
        // An earlier hook in this loop may have switched the object back or destroyed it, so its
        // present state decides.
        if (object.isDestroyed() || object.activeInHierarchy() != nowActive) continue;
        if (nowActive) {
            if (!c->hasAwoken) {
                // While a builder runs, new components wake when the build ends.
                if (buildDepth == 0) Wake(*c);
            } else {
                c->OnEnable();
                QueueStart(*c);
            }
        } else if (c->hasAwoken) {
            routineScheduler.StopAllOf(*c);
            c->OnDisable();
        }
    }
}

void Scene::RunStartPhase() {
    // Start may wake further components; they land in the emptied queue and are started in this
    // same phase.
    while (!awaitingStart.empty()) {
        startBatch.swap(awaitingStart);
        for (Component* c : startBatch) {
            c->queuedForStart = false;
            // One deactivated before its Start is dropped with its queue flag cleared, so the next
            // activation queues it again.
            if (c->hasStarted || !c->gameObject().activeInHierarchy()) continue;
            c->hasStarted = true;
            c->Start();
        }
        startBatch.clear();
    }
}

void Scene::RunUpdatePhase(bool gamePaused) {
    // Updates may append to the registry and reallocate it, hence indices and a count fixed
    // beforehand.
    const std::size_t count = registry.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = registry[i];
        if (c && c->hasStarted && c->gameObject().activeInHierarchy() &&
            (!gamePaused || c->RunsWhileGamePaused()))
            c->Update();
    }
}

void Scene::FlushDestroyed() {
    while (!destroyQueue.empty()) {
        // Keep only the top-most queued objects: their subtrees go with them.
        std::vector<GameObject*> batch;
        batch.swap(destroyQueue);
        // If a panel and its button are both queued, only the panel stays; destroying it frees the
        // button, whose pointer would otherwise dangle in the batch. The outer loop picks up
        // whatever the hooks queue meanwhile.
        std::erase_if(batch, [](GameObject* o) { return HasQueuedAncestor(*o); });
        for (GameObject* object : batch) DestroyNow(*object);
    }
    CompactRegistry();
}

void Scene::DestroyNow(GameObject& object) {
    TearDown(object, object.activeInHierarchy());
    std::unique_ptr<GameObject> owned = object.DetachFromParent();
}

// Runs while the subtree is still whole. Every object is first marked as queued, so a Destroy call
// from a hook on one of them is ignored. All OnDisable calls then precede the first OnDestroy.
void Scene::TearDown(GameObject& object, bool wasActive) {
    std::vector<Component*> doomed;
    CollectComponents(object, doomed);
    std::vector<GameObject*> stack{&object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyQueued = true;
        if (destroyObserver) destroyObserver->OnDestroying(*o);
        if (o->liveTweens > 0) tweenTargets.KillTarget(*o);
        for (std::size_t i = 0; i < o->childCount(); ++i) stack.push_back(&o->child(i));
    }
    for (Component* c : doomed) {
        routineScheduler.StopAllOf(*c);
        if (wasActive && c->hasAwoken && c->gameObject().activeInHierarchy()) c->OnDisable();
    }
    for (Component* c : doomed) {
        if (c->hasAwoken) c->OnDestroy();
        // Repeated because OnDisable or OnDestroy may have started a routine after the first stop.
        routineScheduler.StopAllOf(*c);
        registry[c->registrySlot] = nullptr;
        ++registryHoles;
        if (c->queuedForStart) std::erase(awaitingStart, c);
    }
    std::erase_if(awaitingAwake, [&](Component* c) {
        return std::find(doomed.begin(), doomed.end(), c) != doomed.end();
    });
}

void Scene::CompactRegistry() {
    if (registryHoles == 0) return;
    std::erase(registry, nullptr);
    // With slots A, null, B, erasing moves B from 2 to 1; a stale slot would make TearDown clear
    // another component's entry.
    for (std::size_t i = 0; i < registry.size(); ++i) registry[i]->registrySlot = i;
    registryHoles = 0;
}

void Scene::DestroyAll(bool keepPersistent) {
    // Destroy only queues, so the roots do not change during this loop.
    for (const auto& r : roots)
        if (!keepPersistent || !r->survivesScreenChanges()) Destroy(*r);
    FlushDestroyed();
}

void Scene::ApplyPendingScreen() {
    if (!requestedScreen) return;
    const int index = *requestedScreen;
    // Cleared before any hook or the builder runs, so a screen they request is kept for the next
    // call.
    requestedScreen.reset();
    DestroyAll(true);
    activeScreen = index;
    BuildScope scope(*this);
    screenBuilders.at(index)(*this);
}

void Scene::SendApplicationPause(bool paused) {
    const std::size_t count = registry.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = registry[i];
        if (c && c->hasAwoken && c->gameObject().activeInHierarchy()) c->OnApplicationPause(paused);
    }
}

void Scene::SendApplicationQuit() {
    const std::size_t count = registry.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = registry[i];
        if (c && c->hasAwoken && c->gameObject().activeInHierarchy()) c->OnApplicationQuit();
    }
}

}  // namespace engine
