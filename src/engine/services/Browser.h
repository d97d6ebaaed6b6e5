#pragma once
// Opens a web address in the player's browser or store application.

#include <functional>
#include <string>

namespace engine {

class Browser {
public:
    // Only http and https addresses are opened; false (logged) otherwise or on failure.
    static bool Open(const std::string& url);
    // Tests see the addresses instead of a browser opening.
    static void SetRecorder(std::function<void(const std::string&)> recorder);
};

}  // namespace engine
