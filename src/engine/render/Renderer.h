#pragma once
// Draws the scene at the end of each frame's animation phase. Implementations: the SDL renderer
// for windows and offscreen screenshots; none at all for headless tests.

#include <string>

namespace engine {

class Scene;

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Draw(const Scene& scene) = 0;
    // Writes the next drawn frame to a PNG file; the result is known after that frame.
    virtual void CaptureNextFrame(std::string pngPath) = 0;
    // Empty when the last capture succeeded, else why it failed; nothing while one is pending.
    virtual bool CapturePending() const = 0;
    virtual std::string LastCaptureError() const = 0;
};

}  // namespace engine
