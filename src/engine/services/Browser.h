#pragma once
// Opens a web address in the player's browser or store application. Addresses come from
// settings and content, so only http and https ones are passed on to the system: anything
// else could make it run a program or open a local file.

#include <functional>
#include <string>

namespace engine {

class Browser {
public:
    // Only web addresses (Http::IsWebAddress) are opened; false (logged) otherwise or when the
    // system cannot open it.
    static bool Open(const std::string& url);
    // Tests see the addresses instead of a browser opening; an empty recorder restores the system.
    static void SetRecorder(std::function<void(const std::string&)> recorder);
};

}  // namespace engine
