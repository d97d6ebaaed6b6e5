/*
 * Hands out copies of one template and takes them back for reuse. GetObject drains the stack of
 * parked objects before it copies the template, and ReturnObject refills that stack. A
 * PooledObject marker ties each copy to its pool, and the two list methods apply this to whole
 * lists.
 */
#include "ui/SimpleObjectPool.h"

#include <cassert>

namespace ui {

engine::GameObject& SimpleObjectPool::GetObject() {
    if (!inactiveInstances.empty()) {
        engine::GameObject& parked = *inactiveInstances.top();
        inactiveInstances.pop();
        parked.SetParent(nullptr);
        parked.SetActive(true);
        return parked;
    }
    assert(template_ && "SimpleObjectPool: no template to copy");
    engine::GameObject& copy =
        scene().Instantiate(template_, nullptr, gameObject().name() + "(Clone)");
    copy.AddComponent<PooledObject>().pool = this;
    return copy;
}

// Return an object once per spawn: nothing here checks for one already parked, and a second push
// would let GetObject hand it to two callers.
void SimpleObjectPool::ReturnObject(engine::GameObject& toReturn) {
    const PooledObject* marker = toReturn.GetComponent<PooledObject>();
    if (!marker || marker->pool != this) {
        engine::Log::Warning(toReturn.name(),
                             " was returned to a pool it wasn't spawned from! Destroying.");
        scene().Destroy(toReturn);
        return;
    }
    toReturn.SetActive(false);
    toReturn.SetParent(&gameObject());
    inactiveInstances.push(&toReturn);
}

void SimpleObjectPool::SpawnObject(std::vector<engine::GameObject*>& list, int count,
                                   engine::GameObject& parent) {
    for (int i = 0; i < count; ++i) {
        engine::GameObject& spawned = GetObject();
        // Positions are 2D, so there is no depth to reset.
        spawned.SetParent(&parent);
        list.push_back(&spawned);
    }
}

void SimpleObjectPool::RemoveOldSetup(std::vector<engine::GameObject*>& list) {
    for (engine::GameObject* object : list) ReturnObject(*object);
    // Parked objects can be handed out again, so the list keeps no pointers to them.
    list.clear();
}

}  // namespace ui
