// The browser owns the page's loop: each animation frame runs one step of the game, paced by the
// display, and a run that ends (a script finished or failed) stops the loop and tells the page.
// A hidden tab gets no frames, so the pause is sent the moment the page is hidden, while the
// game can still save; the return is the platform's usual event at the next frame.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/web/WebPage.h"

namespace engine {

int Application::Run() {
    opts.targetFrameRate = 0.0f;  // the browser paces the frames; a sleep would block the page
    emscripten_set_visibilitychange_callback(
        this, false, [](int, const EmscriptenVisibilityChangeEvent* event, void* self) -> EM_BOOL {
            auto& app = *static_cast<Application*>(self);
            if (event->hidden && app.isRunning()) app.SetPaused(true);
            return false;
        });
    emscripten_set_main_loop_arg(
        [](void* self) {
            auto& app = *static_cast<Application*>(self);
            if (app.Step()) return;
            emscripten_cancel_main_loop();
            if (app.script)
                WebPage::ScriptEnded(app.exitCode == 0,
                                     app.exitCode == 0 ? "" : app.script->error());
        },
        this, 0, true);
    return exitCode;  // not reached: the browser runs the loop from here on
}

}  // namespace engine
