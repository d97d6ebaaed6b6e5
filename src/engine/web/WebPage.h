#pragma once
// What the game and the page around it (page/page.js) tell each other: the end of a scripted
// run, and where an object can be touched, for the browser tests that touch the page as a
// player does.

#include <string>

namespace engine {

class WebPage {
public:
    // Sets the page's title to "tavrin: script ok" or "tavrin: script failed: REASON" and writes
    // the same line to the console, where browser tests and bug reporters read it.
    static void ScriptEnded(bool ok, const std::string& reason);
};

}  // namespace engine

// Called from the page: "X Y WIDTH HEIGHT", the centre of the object at `path` and the canvas
// size in canvas units (y up), or "error: REASON" when a tap at its centre would not reach it.
extern "C" const char* tavrin_click_point(const char* path);
// Called from the page: the text the object at `path` shows, or "error: REASON".
extern "C" const char* tavrin_text_of(const char* path);
