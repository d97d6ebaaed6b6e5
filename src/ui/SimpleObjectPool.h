#pragma once
// Recycles the objects of one template for lists that are rebuilt often (question items, answer
// buttons, list items): hands copies out active, takes them back inactive and parks them under
// its own object. It never destroys its own copies; parked ones die with the pool's screen.

#include <cstddef>
#include <span>
#include <stack>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace ui {

class SimpleObjectPool;

// Marks a copy made by a pool, so it can only be parked in that pool.
class PooledObject : public engine::Component {
public:
    SimpleObjectPool* pool = nullptr;
};

// A list item filled from its data record; Setup must set every visible property, since reused
// objects keep what their previous record left.
template <class T>
class IPooledItem {
public:
    virtual ~IPooledItem() = default;
    virtual void Setup(const T& data) = 0;
};

class SimpleObjectPool : public engine::Component {
public:
    // What the pool copies, from the layout ("template" is a keyword). Copies are named after
    // the pool object with "(Clone)" unless the template renames its root.
    engine::Prefab template_;
    std::stack<engine::GameObject*, std::vector<engine::GameObject*>> inactiveInstances;

    // An active object without parent: the latest parked one, otherwise a new copy.
    engine::GameObject& GetObject();
    // Parks an object of this pool; destroys (with a warning) any other.
    void ReturnObject(engine::GameObject& toReturn);
    // Gets count objects, puts each under parent and appends them to list.
    void SpawnObject(std::vector<engine::GameObject*>& list, int count, engine::GameObject& parent);
    // Returns every object of list to the pool and empties list.
    void RemoveOldSetup(std::vector<engine::GameObject*>& list);

    // Spawns one object per record into list (which the caller has emptied) and gives each
    // holder its record.
    template <class Holder, class Data>
    static void SpawnObjects(SimpleObjectPool& pool, std::span<const Data> data,
                             std::vector<engine::GameObject*>& list, engine::GameObject& parent) {
        static_assert(std::is_base_of_v<IPooledItem<Data>, Holder>,
                      "SpawnObjects: Holder must be an IPooledItem<Data>");
        pool.SpawnObject(list, static_cast<int>(data.size()), parent);
        for (std::size_t i = 0; i < list.size() && i < data.size(); ++i) {
            if (Holder* holder = list[i]->GetComponent<Holder>()) {
                holder->Setup(data[i]);
            } else {
                engine::Log::Error("Pooled object ", list[i]->name(), " has no holder to set up");
            }
        }
    }
};

}  // namespace ui
