#pragma once
// How the game was asked to run: the command line's choices, with their defaults.

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct AppOptions {
    std::string appName;                // the window's title, the per-user folder, web requests
    std::string dataDir;                // empty: the data folder beside the executable
    std::string saveDir;                // empty: the platform's per-user folder
    std::string lang;                   // empty: the system language
    std::optional<std::uint64_t> seed;  // every random draw reproducible when set
    bool headless = false;              // no window: offscreen drawing
    float fixedDeltaTime = 0.0f;        // 0: real time at the target frame rate
    std::uint64_t frames = 0;           // 0: until the player quits
    std::string scriptPath;
    int windowWidth = 450;
    int windowHeight = 800;
    // The smallest window the game is laid out for (0: any); a resizable window keeps to it.
    int minWindowWidth = 0;
    int minWindowHeight = 0;
    bool fullscreen = false;
    float targetFrameRate = 30.0f;
};

}  // namespace engine
