#pragma once
// Hands an address to the system, which opens it in the player's browser or store application.
// No checking here: Browser decides which addresses may reach it.

#include <string>

namespace engine {

class UrlOpener {
public:
    // False, with `error` set, when the system has no handler or refuses.
    static bool Open(const std::string& url, std::string& error);
};

}  // namespace engine
