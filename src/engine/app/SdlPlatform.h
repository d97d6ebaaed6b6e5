#pragma once
// The SDL platform: a resizable portrait window (or an offscreen one for headless runs), its
// events turned into input, pause and quit, and the SDL renderer. Owns SDL's video subsystem.
// The default window fits the display's usable area, frame included (WindowFit).

#include <memory>
#include <optional>
#include <string>

#include "engine/app/WindowFit.h"
#include "engine/platform/Platform.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

struct AppOptions;

class SdlPlatform : public Platform {
public:
    // Fails (returns nullptr, with a message) when no window can be made, or when it would not
    // be seen: no display to show it on.
    static std::unique_ptr<SdlPlatform> Create(const AppOptions& options, std::string& error);
    ~SdlPlatform() override;

    void PollEvents(Input& input, PlatformListener& listener) override;
    double Seconds() const override;
    void SleepSeconds(double seconds) override;
    Renderer* renderer() override { return drawer.get(); }
    Vec2 canvasSize() const override { return canvas; }
    void ToggleFullscreen() override;
    bool isFullscreen() const override;

private:
    SdlPlatform() = default;
    void UpdateCanvasSize();
    void KeepMinimumSize();
    void FitFrameInDisplay();
    Vec2 WindowToCanvas(int x, int y) const;

    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    std::unique_ptr<Renderer> drawer;
    Vec2 canvas{720.0f, 1280.0f};
    int windowWidth = 450;
    int windowHeight = 800;
    std::optional<ScreenArea> areaToFit;  // set for the default window
    int defaultWidth = 450;
    int defaultHeight = 800;
    int minWidth = 0;
    int minHeight = 0;
    bool firstShowing = true;
};

}  // namespace engine
