#pragma once
// The store under the player's files. On the desktop the disk keeps what was written as soon as
// the write returns; the web build's files live in memory and are copied to the browser's
// persistent storage after each change. Main thread only.

namespace engine {

class StorageSync {
public:
    // False once the store has refused (private browsing, storage denied) or failed (full):
    // what is written from then on would not be kept, so writes report failure.
    static bool Usable();
    // After a file was written, moved or deleted.
    static void Changed();
};

}  // namespace engine
