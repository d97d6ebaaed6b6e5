// The web build's store: the player's folder is an IndexedDB-backed folder of Emscripten's file
// system, filled from the browser's storage before the game starts (by the page) and copied back
// after every change. The copy runs in the background; a change made during a copy starts
// another when it ends, so the last state always reaches the storage. A refusal or failure is
// remembered for the rest of the run.
#include <emscripten.h>

#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/StorageSync.h"

namespace engine {
namespace {
// The page sets Module.tavrinStorage up before main (page/storage.js).
EM_JS(int, WebStorageUsable, (),
      { return Module.tavrinStorage && Module.tavrinStorage.usable ? 1 : 0; });
EM_JS(void, WebStorageCopyOut, (), {
    if (Module.tavrinStorage) Module.tavrinStorage.copyOut();
});
// The page runs without threads: the writer writes within each call, before the copy to storage.
[[maybe_unused]] const bool writesInline = (BackgroundWriter::RunInline(true), true);
}  // namespace

bool StorageSync::Usable() {
    return WebStorageUsable() != 0;
}

void StorageSync::Changed() {
    WebStorageCopyOut();
}

}  // namespace engine
