#pragma once
// What the game tells the page around it (page/tavrin.js): the end of a scripted run.

#include <string>

namespace engine {

class WebPage {
public:
    // Sets the page's title to "tavrin: script ok" or "tavrin: script failed: REASON" and writes
    // the same line to the console, where browser tests and bug reporters read it.
    static void ScriptEnded(bool ok, const std::string& reason);
};

}  // namespace engine
