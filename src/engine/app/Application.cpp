/*
 * Drives the game one iteration at a time: poll the platform, gather reasons to quit, let the
 * script act, run one frame, then sleep off the spare time. Quit requests only set a flag, which
 * the loop checks before a frame, so the quit hooks run between frames and not in the middle of
 * one.
 */
#include "engine/app/Application.h"

#include <atomic>
#include <csignal>
#include <fstream>
#include <sstream>

#include "engine/platform/Log.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {
// A signal handler may do very little, so it only sets this flag; Step reads it after polling.
volatile std::sig_atomic_t quitSignal = 0;

extern "C" void OnQuitSignal(int) {
    quitSignal = 1;
}
}  // namespace

Application::Application(Platform& platform, AppOptions options)
    : host(platform), opts(std::move(options)) {
    rt.scene.canvasSize = host.canvasSize();
    rt.SetRenderer(host.renderer());
    lastFrameStart = host.Seconds();
}

Application::~Application() {
    // Covers a run dropped before its loop ended; the flag keeps the hooks from running twice.
    if (!ended) End();
}

void Application::InstallSignalHandlers() {
    // A closed terminal (SIGHUP) and Ctrl+\ (SIGQUIT) end the run like Ctrl+C: saved first.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) std::signal(signal, OnQuitSignal);
}

bool Application::LoadScript(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = path + ": cannot read the script";
        return false;
    }
    std::ostringstream text;
    text << file.rdbuf();
    script = ScriptRunner::Parse(text.str(), path, error);
    return script.has_value();
}

void Application::RequestQuit(int code) {
    // The first request wins, so a failed script's exit code 1 is not replaced by a later 0.
    if (quitRequested) return;
    quitRequested = true;
    exitCode = code;
}

void Application::SetPaused(bool pausedNow) {
    if (paused == pausedNow) return;
    paused = pausedNow;
    // Every clock of the game stops with it: a minimised test loses no time.
    Time::inBackground = paused;
    rt.scene.SendApplicationPause(paused);
}

bool Application::Step() {
    if (ended) return false;
    host.PollEvents(rt.input, *this);
    if (quitSignal || rt.scene.quitRequested) RequestQuit(0);
    if (script && !quitRequested) {
        const ScriptRunner::Status status = script->BeforeFrame(*this);
        if (status == ScriptRunner::Status::Failed) {
            Log::Error(script->error());
            RequestQuit(1);
        } else if (status == ScriptRunner::Status::Finished) {
            RequestQuit(0);
        }
    }
    if (quitRequested) {
        End();
        return false;
    }

    const double now = host.Seconds();
    const float dt =
        opts.fixedDeltaTime > 0.0f ? opts.fixedDeltaTime : static_cast<float>(now - lastFrameStart);
    lastFrameStart = now;
    rt.Frame(dt);
    if (Input::GetKeyDown(Key::Fullscreen)) host.ToggleFullscreen();
    ++framesRun;
    // Takes effect at the next Step: with a budget of 3, three frames run and the fourth call ends
    // the run.
    if (opts.frames > 0 && framesRun >= opts.frames) RequestQuit(0);

    if (opts.fixedDeltaTime <= 0.0f && opts.targetFrameRate > 0.0f) {
        // Counted from the frame's start, so its work is included: at 30 frames a second, 10 ms of
        // work leaves about 23 ms to sleep. A late frame does not sleep.
        const double frameEnd = lastFrameStart + 1.0 / opts.targetFrameRate;
        const double left = frameEnd - host.Seconds();
        if (left > 0.0) host.SleepSeconds(left);
    }
    return true;
}

void Application::End() {
    ended = true;
    rt.scene.SendApplicationQuit();
}

}  // namespace engine
