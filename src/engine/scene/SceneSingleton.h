#pragma once
// The static `_instance` behind the game's singletons, reached through Instance(). Mixed into a
// component, which claims the slot when it wakes; the slot is cleared when that component dies,
// so Instance() never points at a destroyed object.

namespace engine {

template <class T>
class SceneSingleton {
public:
    static T* Instance() { return _instance; }

protected:
    SceneSingleton() = default;
    SceneSingleton(const SceneSingleton&) = delete;
    SceneSingleton& operator=(const SceneSingleton&) = delete;
    ~SceneSingleton() {
        if (holder == this) {
            _instance = nullptr;
            holder = nullptr;
        }
    }

    // Becomes the instance unless one lives already; false tells a second one to go away.
    bool ClaimInstance(T& self) {
        if (_instance) return false;
        TakeInstance(self);
        return true;
    }

    // Becomes the instance whatever lives already: the latest one created wins.
    void TakeInstance(T& self) {
        _instance = &self;
        holder = this;
    }

    static inline T* _instance = nullptr;

private:
    // The base subobject that holds the slot, compared in the destructor where T is already gone.
    static inline SceneSingleton* holder = nullptr;
};

}  // namespace engine
