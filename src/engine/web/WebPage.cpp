/*
 * Passes messages between the game and the browser page as plain strings. The end of a script goes
 * out through inline JavaScript to the title and the console, while the two exported functions let
 * the page ask about an object by its path in the current scene.
 */
#include "engine/web/WebPage.h"

#include <emscripten.h>

#include <cstdio>

#include "engine/app/ClickTarget.h"
#include "engine/app/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
EM_JS(void, ShowScriptResult, (int ok, const char* line), {
    const text = UTF8ToString(line);
    document.title = text;
    if (ok)
        console.log(text);
    else
        console.error(text);
});
}  // namespace

void WebPage::ScriptEnded(bool ok, const std::string& reason) {
    // The reason is used only on failure; a script that ends well gives the fixed line whatever
    // was passed.
    const std::string line = ok ? "tavrin: script ok" : "tavrin: script failed: " + reason;
    ShowScriptResult(ok ? 1 : 0, line.c_str());
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE const char* tavrin_click_point(const char* path) {
    // Static, so the returned pointer still leads to valid text after the function has returned;
    // the next call overwrites it.
    static std::string answer;  // read by the page before the next call
    engine::Runtime& runtime = engine::Runtime::Current();
    const engine::ClickTarget target = engine::FindClickTarget(runtime, path);
    if (!target.error.empty()) {
        answer = "error: " + target.error;
        return answer.c_str();
    }
    char text[96];
    // A point at 540, 960 on a 1080 by 1920 canvas gives "540.0 960.0 1080.0 1920.0".
    std::snprintf(text, sizeof text, "%.1f %.1f %.1f %.1f", target.canvasPoint.x,
                  target.canvasPoint.y, runtime.scene.canvasSize.x, runtime.scene.canvasSize.y);
    answer = text;
    return answer.c_str();
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* tavrin_text_of(const char* path) {
    static std::string answer;  // read by the page before the next call
    const engine::GameObject* object = engine::Runtime::Current().scene.Find(path);
    const engine::Text* label = object ? object->GetComponent<engine::Text>() : nullptr;
    answer = !object ? "error: no object at that path"
                     : (label ? label->text : "error: the object has no text");
    return answer.c_str();
}
