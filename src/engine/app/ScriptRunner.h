#pragma once
// Plays a script of steps against the running game, one step at a time between frames.
// The steps are documented in docs/scripting.md; each verb reads its words and plays as a
// coroutine of its own (ScriptVerbs.cpp). Coordinates are canvas units measured from the top-left
// corner, as in a screenshot.

#include <optional>
#include <string>
#include <vector>

#include "engine/app/ScriptStep.h"

namespace engine {

class Application;

class ScriptRunner {
public:
    enum class Status { Running, Finished, Failed };

    // Checks every line; nothing and an error naming the line for a malformed script.
    static std::optional<ScriptRunner> Parse(const std::string& text, const std::string& name,
                                             std::string& error);

    // Called before each frame: feeds the frame's input, or ends the run.
    Status BeforeFrame(Application& app);
    const std::string& error() const { return failure; }

private:
    Status Fail(const ScriptStep& step, const std::string& reason);

    std::string scriptName;
    std::vector<ScriptStep> steps;
    std::size_t current = 0;
    ScriptContext context;
    StepTask playing;  // the current step, once started
    bool started = false;
    std::string failure;
};

}  // namespace engine
