#include "engine/platform/StorageSync.h"

namespace engine {

// The disk keeps every write by itself: nothing to copy, nothing that can refuse ahead of time.
bool StorageSync::Usable() {
    return true;
}

void StorageSync::Changed() {}

}  // namespace engine
