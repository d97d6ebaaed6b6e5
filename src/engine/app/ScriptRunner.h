#pragma once
// Plays a script of steps against the running game, one step at a time between frames.
// The steps are documented in docs/scripting.md. Coordinates are canvas units measured from
// the top-left corner, as in a screenshot.

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"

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
    enum class Kind {
        Wait,
        Frames,
        Click,
        Tap,
        Drag,
        Back,
        Key,
        Pause,
        Resume,
        Shot,
        ExpectText,
        ExpectActive,
        Quit
    };

    struct Step {
        Kind kind;
        int line;
        std::string source;
        std::string path;   // click, expect-*, shot file
        std::string text;   // expect-text; key: a letter, "Backspace" or "Escape"
        Vec2 from{}, to{};  // tap, drag (top-left canvas units)
        float seconds = 0.0f;
        long count = 0;
        bool flag = false;
    };

    Status Fail(const Step& step, const std::string& reason);
    void Next();

    std::string scriptName;
    std::vector<Step> steps;
    std::size_t current = 0;
    bool begun = false;
    int stage = 0;
    double startTime = 0.0;
    long remaining = 0;
    Vec2 pointer{};
    std::string failure;
};

}  // namespace engine
