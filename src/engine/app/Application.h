#pragma once
// The frame loop of a run: polls the platform, feeds a script if one is given, steps the
// runtime with real or fixed time, and ends the run cleanly: the quit hooks run once, whether
// the window was closed, a signal arrived, the frame budget ran out or a script quit.

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/app/AppOptions.h"
#include "engine/app/Runtime.h"
#include "engine/app/ScriptRunner.h"
#include "engine/platform/Platform.h"

namespace engine {

class Application : public PlatformListener {
public:
    Application(Platform& platform, AppOptions options);
    ~Application() override;

    // Reads and checks a script; false with a message naming the line on a fault.
    bool LoadScript(const std::string& path, std::string& error);

    // Runs frames until the run ends; returns the process exit code.
    int Run();
    // One iteration of the loop; false once the run has ended.
    bool Step();

    void RequestQuit(int exitCode = 0);
    void SetPaused(bool paused);
    bool isPaused() const { return paused; }
    bool isRunning() const { return !ended; }

    Runtime& runtime() { return rt; }
    Platform& platform() { return host; }
    const AppOptions& options() const { return opts; }

    // Installs SIGINT, SIGTERM, SIGHUP and SIGQUIT handlers that end the run like a closed window.
    static void InstallSignalHandlers();

    void OnQuitRequested() override { RequestQuit(0); }
    void OnPauseChanged(bool pausedNow) override { SetPaused(pausedNow); }
    void OnCanvasResized(Vec2 canvasSize) override { rt.scene.canvasSize = canvasSize; }

private:
    void End();

    Platform& host;
    AppOptions opts;
    Runtime rt;
    std::optional<ScriptRunner> script;
    double lastFrameStart = 0.0;
    std::uint64_t framesRun = 0;
    int exitCode = 0;
    bool quitRequested = false;
    bool paused = false;
    bool ended = false;
};

}  // namespace engine
