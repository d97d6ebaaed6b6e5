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
    // The default window shrinks, keeping its shape, to fit the display; a size chosen on the
    // command line is kept as it is.
    int windowWidth = 450;
    int windowHeight = 800;
    bool windowSizeChosen = false;
    // The smallest window the game is laid out for (0: any); a resizable window keeps to it, or
    // to the whole screen where that is smaller.
    int minWindowWidth = 0;
    int minWindowHeight = 0;
    bool fullscreen = false;
    float targetFrameRate = 30.0f;
};

}  // namespace engine
