#include "engine/web/WebPage.h"

#include <emscripten.h>

namespace engine {
namespace {
EM_JS(void, ShowScriptResult, (int ok, const char* line), {
    const text = UTF8ToString(line);
    document.title = text;
    if (ok) console.log(text); else console.error(text);
});
}  // namespace

void WebPage::ScriptEnded(bool ok, const std::string& reason) {
    const std::string line = ok ? "tavrin: script ok" : "tavrin: script failed: " + reason;
    ShowScriptResult(ok ? 1 : 0, line.c_str());
}

}  // namespace engine
