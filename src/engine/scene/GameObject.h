#pragma once
// A node of the scene tree: a name, an active flag, a RectTransform, ordered children and owned
// components. Root objects are owned by the Scene, every other object by its parent. Destroy()
// takes effect at the end of the frame, so pointers stay valid while a frame runs.

#include <cassert>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/LayoutGroup.h"
#include "engine/scene/RectTransform.h"

namespace engine {

class Scene;

class GameObject {
public:
    GameObject(Scene& scene, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return objectName; }
    void SetName(std::string name) { objectName = std::move(name); }
    Scene& scene() const { return *owningScene; }
    RectTransform& rectTransform() { return rect; }
    const RectTransform& rectTransform() const { return rect; }

    GameObject* parent() const { return parentObject; }
    std::size_t childCount() const { return children.size(); }
    GameObject& child(std::size_t index) const { return *children[index]; }

    // Creates a child at the end of the children list (drawn last, hit first).
    GameObject& CreateChild(std::string name);
    // Moves this object under newParent (nullptr: a root of the scene), keeping its local
    // placement values, at the end of the new parent's children.
    void SetParent(GameObject* newParent);
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsLastSibling();

    void SetActive(bool active);
    bool activeSelf() const { return selfActive; }
    bool activeInHierarchy() const { return hierarchyActive; }
    bool isDestroyed() const { return destroyQueued; }

    // Marks a root object so it survives screen changes.
    void DontDestroyOnLoad();
    bool survivesScreenChanges() const { return persistent; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>,
                      "AddComponent<T>: T must derive from Component");
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        Attach(std::move(owned));
        if constexpr (std::is_base_of_v<LayoutGroup, T>) AddLayoutGroup(component);
        return component;
    }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }

    // Depth-first, this object first; inactive objects are skipped unless asked for.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !hierarchyActive) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& c : children)
            if (T* found = c->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !hierarchyActive) return;
        for (const auto& c : components)
            if (auto* typed = dynamic_cast<T*>(c.get())) out.push_back(typed);
        for (const auto& c : children) c->GetComponentsInChildren(out, includeInactive);
    }

    std::size_t componentCount() const { return components.size(); }
    Component& component(std::size_t index) const { return *components[index]; }

    // The layout groups among the components, in the order they were added.
    std::size_t layoutGroupCount() const { return layoutGroups.size(); }
    LayoutGroup& layoutGroup(std::size_t index) const { return *layoutGroups[index]; }
    // Whether this object or one below it has a layout group: the layout step goes no further.
    bool hasLayoutBelow() const { return layoutGroupsBelow > 0; }

    // Finds a descendant by a path of names separated by '/', e.g. "Panel/OkButton".
    GameObject* Find(std::string_view path) const;
    // The names from the root down to this object, separated by '/'.
    std::string Path() const;

private:
    friend class Scene;
    friend class TweenRunner;

    void Attach(std::unique_ptr<Component> component);
    void AddLayoutGroup(LayoutGroup& group);
    // Adds delta to the layout groups counted below this object and every object above it.
    void CountLayoutGroupsBelow(int delta);
    void RefreshHierarchyActive(bool parentActive);
    template <class Change>
    void ChangeActivity(Change change);
    std::unique_ptr<GameObject> DetachFromParent();

    Scene* owningScene;
    std::string objectName;
    RectTransform rect;
    GameObject* parentObject = nullptr;
    std::vector<std::unique_ptr<GameObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::vector<LayoutGroup*> layoutGroups;
    int layoutGroupsBelow = 0;  // this object's own and its descendants'
    bool selfActive = true;
    bool hierarchyActive = true;
    bool destroyQueued = false;
    bool persistent = false;
    int liveTweens = 0;
};

}  // namespace engine
