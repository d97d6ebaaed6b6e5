/*
 * Maintains the tree of scene objects, in which a parent owns its children and the scene owns the
 * roots. Two cached values must follow each change of the tree: hierarchyActive, derived downwards
 * from the parents, and layoutGroupsBelow, summed upwards over an object and its descendants.
 * SetParent and SetActive both go through ChangeActivity, which applies the change, refreshes the
 * activity and hands the affected components to the scene.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <deque>

#include "engine/scene/Scene.h"

namespace engine {
namespace {
// The components an activity change affects, one list per nesting level (a handler may change
// activity again), kept between changes so that reusing pooled objects allocates nothing. A
// deque: a deeper level never moves the lists of the levels below it.
std::deque<std::vector<Component*>> activityLists;
// The number of ChangeActivity calls in progress, and so the index of the next free list.
std::size_t activityDepth = 0;

// Lists an object's components before those of its children. Stopping at an inactive object loses
// nothing, as its descendants are inactive too.
void CollectActiveComponents(GameObject& object, std::vector<Component*>& out) {
    if (!object.activeInHierarchy()) return;
    for (std::size_t i = 0; i < object.componentCount(); ++i) out.push_back(&object.component(i));
    for (std::size_t i = 0; i < object.childCount(); ++i)
        CollectActiveComponents(object.child(i), out);
}
}  // namespace

GameObject::GameObject(Scene& scene, std::string name)
    : owningScene(&scene), objectName(std::move(name)), rect(*this) {}

GameObject::~GameObject() = default;

GameObject& GameObject::CreateChild(std::string name) {
    auto owned = std::make_unique<GameObject>(*owningScene, std::move(name));
    GameObject& created = *owned;
    created.parentObject = this;
    // Copied without a notification, since the new child has no components yet.
    created.hierarchyActive = hierarchyActive;
    children.push_back(std::move(owned));
    return created;
}

// Hands ownership to the caller; dropping the result destroys the object and its subtree.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    auto& siblings = parentObject ? parentObject->children : owningScene->roots;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [this](const auto& sibling) { return sibling.get() == this; });
    assert(it != siblings.end() && "GameObject: an object must be listed by its parent");
    // Moved out first, because erasing a slot that still owned the object would destroy it.
    std::unique_ptr<GameObject> owned = std::move(*it);
    siblings.erase(it);
    // Has to happen while the parent link still leads to the old ancestors, whose totals include
    // this subtree.
    if (parentObject) parentObject->CountLayoutGroupsBelow(-layoutGroupsBelow);
    parentObject = nullptr;
    return owned;
}

template <class Change>
void GameObject::ChangeActivity(Change change) {
    const bool before = hierarchyActive;
    if (activityLists.size() <= activityDepth) activityLists.emplace_back();
    std::vector<Component*>& affected = activityLists[activityDepth];
    affected.clear();
    ++activityDepth;
    struct LevelEnd {
        // A destructor gives the level back on the early return below as well.
        ~LevelEnd() { --activityDepth; }
    } levelEnd;
    // Components that leave the active hierarchy are listed before the change, those that
    // join it after: each side then gets exactly one notification.
    if (before) CollectActiveComponents(*this, affected);
    change();
    // A root counts as having an active parent, so its own flag decides.
    RefreshHierarchyActive(!parentObject || parentObject->hierarchyActive);
    // Moving between two active parents, or switching an object under an inactive one, changes
    // nothing in effect, and the collected list is dropped.
    if (before == hierarchyActive) return;
    if (hierarchyActive) CollectActiveComponents(*this, affected);
    owningScene->ActivityChanged(affected, hierarchyActive);
}

void GameObject::SetParent(GameObject* newParent) {
    if (newParent == parentObject) return;
    // The walk begins at the new parent itself, so it also catches an object being made its own
    // parent.
    for (const GameObject* p = newParent; p; p = p->parentObject)
        assert(p != this && "SetParent: an object cannot become a child of its own descendant");
    ChangeActivity([&] {
        std::unique_ptr<GameObject> owned = DetachFromParent();
        parentObject = newParent;
        (newParent ? newParent->children : owningScene->roots).push_back(std::move(owned));
        // Adds what DetachFromParent took from the old ancestors: a subtree with 2 groups moves 2
        // from one chain to the other.
        if (newParent) newParent->CountLayoutGroupsBelow(layoutGroupsBelow);
    });
}

std::size_t GameObject::GetSiblingIndex() const {
    const auto& siblings = parentObject ? parentObject->children : owningScene->roots;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return i;
    return 0;
}

// The index is the final position, clamped to the last one: moving A to 2 in A, B, C, D gives B,
// C, A, D.
void GameObject::SetSiblingIndex(std::size_t index) {
    auto& siblings = parentObject ? parentObject->children : owningScene->roots;
    const std::size_t from = GetSiblingIndex();
    index = std::min(index, siblings.size() - 1);
    if (from == index) return;
    std::unique_ptr<GameObject> owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

void GameObject::SetAsLastSibling() {
    const auto& siblings = parentObject ? parentObject->children : owningScene->roots;
    SetSiblingIndex(siblings.size() - 1);
}

void GameObject::SetActive(bool active) {
    if (selfActive == active) return;
    ChangeActivity([&] { selfActive = active; });
}

// The children's own flags stay untouched, so a child switched off by itself remains off when its
// parent is activated again.
void GameObject::RefreshHierarchyActive(bool parentActive) {
    hierarchyActive = parentActive && selfActive;
    for (auto& c : children) c->RefreshHierarchyActive(hierarchyActive);
}

void GameObject::DontDestroyOnLoad() {
    assert(!parentObject && "DontDestroyOnLoad: only a root object can survive screen changes");
    persistent = true;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    // The owner is set and the component stored before Register, so the scene receives one that
    // can already reach its object.
    component->owner = this;
    Component& attached = *component;
    components.push_back(std::move(component));
    owningScene->Register(attached);
}

void GameObject::AddLayoutGroup(LayoutGroup& group) {
    layoutGroups.push_back(&group);
    CountLayoutGroupsBelow(1);
}

// Starts at the object itself, so its own groups are part of its total; a negative delta removes
// them.
void GameObject::CountLayoutGroupsBelow(int delta) {
    for (GameObject* o = this; o; o = o->parentObject) o->layoutGroupsBelow += delta;
}

// Follows names relative to this object: "Panel/Title" looks for Panel among the children, then
// Title below it. An empty path gives the object itself. At each level the first match not queued
// for destruction is taken, without going back to try a later sibling of the same name.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* current = this;
    while (!path.empty() && current) {
        const std::size_t slash = path.find('/');
        const std::string_view head = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        const GameObject* next = nullptr;
        for (const auto& c : current->children) {
            if (!c->destroyQueued && c->objectName == head) {
                next = c.get();
                break;
            }
        }
        current = next;
    }
    return const_cast<GameObject*>(current);
}

// Begins with the root's own name, whereas a path for Find begins below the object it is called
// on.
std::string GameObject::Path() const {
    return parentObject ? parentObject->Path() + "/" + objectName : objectName;
}

}  // namespace engine
