/*
 * Turns a script's text into a list of steps, then plays that list against the running game
 * between frames. Parse reads the whole text first and gives a runner only if each line is well
 * formed, so a typo near the end is reported before anything is played. BeforeFrame is a state
 * machine: current picks the step, while begun, stage, startTime, remaining and pointer hold what
 * that step must remember from one call to the next. A step that needs a frame returns Running; a
 * finished one calls Next, and the loop starts the following step within the same call.
 */
#include "engine/app/ScriptRunner.h"

#include <charconv>
#include <cstdlib>
#include <sstream>

#include "engine/app/Application.h"
#include "engine/app/ClickTarget.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
constexpr double TIME_EPSILON = 1e-5;

// Splits a line into words; a word in double quotes may hold spaces and \" or \\.
bool Tokenize(const std::string& line, std::vector<std::string>& words, std::string& error) {
    // Words are appended in order, so the caller passes an empty vector. The line: expect-text
    // Menu/Title "Two words" gives three words, the last one without its quotes.
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == ' ' || line[i] == '\t') {
            ++i;
            continue;
        }
        std::string word;
        // A quote opens a quoted text only as the first character of a word; further in, it is an
        // ordinary character. The closing quote ends the word at once, and a pair with nothing
        // between gives an empty word, which is how a script can expect an empty text.
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                // The backslash is dropped and the character after it is taken as it is, whichever
                // it is, so an escaped quote does not close the text.
                if (c == '\\' && i < line.size()) {
                    word += line[i++];
                } else {
                    word += c;
                }
            }
            if (!closed) {
                error = "a quoted text is not closed";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return true;
}

// The whole word must be a number: for "1.5s" strtof stops at the s and the end check refuses it.
// The empty word needs its own test, since there the end would match with nothing read. The output
// is written even when the result is false.
bool ParseFloat(const std::string& word, float& out) {
    char* end = nullptr;
    out = std::strtof(word.c_str(), &end);
    return !word.empty() && end == word.c_str() + word.size();
}

// Takes plain digits only: "3.5" leaves characters over, "+3" is not accepted by from_chars, a
// number too big for long sets ec, and "-1" parses but fails the last test.
bool ParseCount(const std::string& word, long& out) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc{} && end == word.data() + word.size() && out >= 0;
}

// Strips '\r' as well because getline leaves it on lines that end in CRLF, and Tokenize would make
// it part of the last word.
std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}
}  // namespace

// Stops at the first malformed line and writes the error only then; on success the caller's string
// is left alone.
std::optional<ScriptRunner> ScriptRunner::Parse(const std::string& text, const std::string& name,
                                                std::string& error) {
    ScriptRunner runner;
    runner.scriptName = name;
    std::istringstream lines(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(lines, raw)) {
        // Blank and comment lines count too, so the number matches what a text editor shows.
        ++lineNumber;
        std::string line = raw;
        // '#' starts a comment, except inside a quoted text.
        bool quoted = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            // A quote right after a backslash does not switch the state, so an escaped quote keeps
            // the text open and a later '#' inside it is kept.
            if (line[i] == '"' && (i == 0 || line[i - 1] != '\\')) quoted = !quoted;
            if (line[i] == '#' && !quoted) {
                line.resize(i);
                break;
            }
        }
        line = Trim(line);
        if (line.empty()) continue;

        // Captures by reference, so the message shows the line after its comment and outer blanks
        // were removed. Returning nullopt lets each check below leave Parse in one statement.
        auto fail = [&](const std::string& reason) {
            error = name + ":" + std::to_string(lineNumber) + ": " + line + ": " + reason;
            return std::nullopt;
        };
        std::vector<std::string> w;
        std::string tokenError;
        if (!Tokenize(line, w, tokenError)) return fail(tokenError);

        // Kind and line have no defaults and must be given here. Quit is just a starting value:
        // each branch below sets the kind or leaves with an error.
        Step step{.kind = Kind::Quit, .line = lineNumber, .source = line};
        // The trimmed line starts with a character that is not blank, so Tokenize has produced at
        // least one word.
        const std::string& verb = w[0];
        auto expectArgs = [&](std::size_t n) { return w.size() == n + 1; };
        // Does not check the word count itself, so expectArgs must come first in the condition;
        // the short circuit then keeps the indexes in range.
        auto floats = [&](std::size_t first, std::size_t n, float* out) {
            for (std::size_t k = 0; k < n; ++k)
                if (!ParseFloat(w[first + k], out[k])) return false;
            return true;
        };

        if (verb == "wait") {
            step.kind = Kind::Wait;
            if (!expectArgs(1) || !ParseFloat(w[1], step.seconds) || step.seconds < 0)
                return fail("expected: wait SECONDS");
        } else if (verb == "frames") {
            step.kind = Kind::Frames;
            if (!expectArgs(1) || !ParseCount(w[1], step.count)) return fail("expected: frames N");
        } else if (verb == "click") {
            step.kind = Kind::Click;
            if (!expectArgs(1)) return fail("expected: click PATH");
            step.path = w[1];
        } else if (verb == "tap") {
            step.kind = Kind::Tap;
            float xy[2];
            if (!expectArgs(2) || !floats(1, 2, xy)) return fail("expected: tap X Y");
            step.from = {xy[0], xy[1]};
        } else if (verb == "drag") {
            step.kind = Kind::Drag;
            float v[5];
            if (!expectArgs(5) || !floats(1, 5, v) || v[4] < 0)
                return fail("expected: drag X1 Y1 X2 Y2 SECONDS");
            step.from = {v[0], v[1]};
            step.to = {v[2], v[3]};
            step.seconds = v[4];
        } else if (verb == "back" || verb == "pause" || verb == "resume" || verb == "quit") {
            if (!expectArgs(0)) return fail("takes no arguments");
            step.kind = verb == "back"     ? Kind::Back
                        : verb == "pause"  ? Kind::Pause
                        : verb == "resume" ? Kind::Resume
                                           : Kind::Quit;
        } else if (verb == "shot") {
            step.kind = Kind::Shot;
            // Five characters is the shortest name with something before ".png". Testing the
            // length first also keeps the subtraction from wrapping on short words.
            if (!expectArgs(1) || w[1].size() < 5 || w[1].substr(w[1].size() - 4) != ".png")
                return fail("expected: shot FILE.png");
            step.path = w[1];
        } else if (verb == "expect-text") {
            step.kind = Kind::ExpectText;
            if (!expectArgs(2)) return fail("expected: expect-text PATH \"TEXT\"");
            step.path = w[1];
            step.text = w[2];
        } else if (verb == "expect-active") {
            step.kind = Kind::ExpectActive;
            if (!expectArgs(2) || (w[2] != "true" && w[2] != "false"))
                return fail("expected: expect-active PATH true|false");
            step.path = w[1];
            step.flag = w[2] == "true";
        } else {
            return fail("unknown step '" + verb + "'");
        }
        runner.steps.push_back(std::move(step));
    }
    return runner;
}

// Leaves current where it is and builds a message such as "demo.txt:12: click Menu/Play: "
// followed by the reason.
ScriptRunner::Status ScriptRunner::Fail(const Step& step, const std::string& reason) {
    failure = scriptName + ":" + std::to_string(step.line) + ": " + step.source + ": " + reason;
    return Status::Failed;
}

// Clears only the flags that tell a step how far it has come. The start time, frame count and
// pointer may stay stale, since the steps that use them set them again while begun is false.
void ScriptRunner::Next() {
    ++current;
    begun = false;
    stage = 0;
}

ScriptRunner::Status ScriptRunner::BeforeFrame(Application& app) {
    Runtime& rt = app.runtime();
    // Scripts measure y down from the top, the canvas up from the bottom: with a canvas 800 high,
    // y 50 becomes 750.
    auto toCanvas = [&](Vec2 topLeft) {
        return Vec2{topLeft.x, rt.scene.canvasSize.y - topLeft.y};
    };

    while (current < steps.size()) {
        const Step& s = steps[current];
        switch (s.kind) {
            case Kind::Wait:
                // The clock starts when the step is first reached, not when the script was parsed.
                // A wait of 0 passes in the same call, without a frame.
                if (!begun) {
                    begun = true;
                    startTime = Time::unscaledTime;
                }
                if (Time::unscaledTime + TIME_EPSILON >= startTime + s.seconds) {
                    Next();
                    continue;
                }
                return Status::Running;
            case Kind::Frames:
                if (!begun) {
                    begun = true;
                    remaining = s.count;
                }
                // With a count of 2, the first two calls each take one off and return Running; the
                // third finds 0 and moves on, so exactly two frames ran.
                if (remaining == 0) {
                    Next();
                    continue;
                }
                --remaining;
                return Status::Running;
            case Kind::Click:
            case Kind::Tap:
                if (!begun) {
                    if (s.kind == Kind::Click) {
                        // The path is looked up once, at the press. The point is kept in pointer,
                        // so the release lands on the same spot even if the object has moved by
                        // then.
                        const ClickTarget target = FindClickTarget(rt, s.path);
                        if (!target.error.empty()) return Fail(s, target.error);
                        pointer = target.canvasPoint;
                    } else {
                        pointer = toCanvas(s.from);
                    }
                    begun = true;
                    rt.input.PointerDown(pointer);
                    return Status::Running;
                }
                // Press and release go into separate frames: the first call presses, the second
                // releases, and the third moves on.
                if (stage == 0) {
                    stage = 1;
                    rt.input.PointerUp(pointer);
                    return Status::Running;
                }
                Next();
                continue;
            case Kind::Drag: {
                if (!begun) {
                    begun = true;
                    startTime = Time::unscaledTime;
                    rt.input.PointerDown(toCanvas(s.from));
                    return Status::Running;
                }
                // Must be tested before the time, or the call after the release would release
                // again.
                if (stage == 1) {
                    Next();
                    continue;
                }
                // A drag of no duration counts as complete, which also avoids dividing by zero.
                // For one of 0.5 seconds, 0.2 seconds after the press, t is 0.4.
                const double t =
                    s.seconds <= 0.0f ? 1.0 : (Time::unscaledTime - startTime) / s.seconds;
                if (t + TIME_EPSILON < 1.0) {
                    rt.input.PointerMove(toCanvas(Lerp(s.from, s.to, static_cast<float>(t))));
                    return Status::Running;
                }
                stage = 1;
                rt.input.PointerUp(toCanvas(s.to));
                return Status::Running;
            }
            case Kind::Back:
                if (!begun) {
                    begun = true;
                    rt.input.PressBack();
                    return Status::Running;
                }
                Next();
                continue;
            case Kind::Pause:
            case Kind::Resume:
                app.SetPaused(s.kind == Kind::Pause);
                Next();
                continue;
            case Kind::Shot: {
                Renderer* renderer = rt.activeRenderer();
                if (!renderer) return Fail(s, "this run draws nothing (no renderer)");
                if (!begun) {
                    begun = true;
                    renderer->CaptureNextFrame(s.path);
                    return Status::Running;
                }
                // The capture may take more than one frame, and its error is read only once it is
                // no longer pending.
                if (renderer->CapturePending()) return Status::Running;
                if (const std::string err = renderer->LastCaptureError(); !err.empty())
                    return Fail(s, err);
                Next();
                continue;
            }
            case Kind::ExpectText: {
                GameObject* object = rt.scene.Find(s.path);
                // Checked once, with no retry: a script has to wait for a screen before it expects
                // something there.
                if (!object) return Fail(s, "no object at that path");
                const Text* label = object->GetComponent<Text>();
                if (!label) return Fail(s, "the object has no text");
                if (label->text != s.text) return Fail(s, "the text is \"" + label->text + "\"");
                Next();
                continue;
            }
            case Kind::ExpectActive: {
                GameObject* object = rt.scene.Find(s.path);
                if (!object) return Fail(s, "no object at that path");
                if (object->activeInHierarchy() != s.flag)
                    return Fail(s, object->activeInHierarchy() ? "the object is active"
                                                               : "the object is inactive");
                Next();
                continue;
            }
            // Does not advance, so a further call would give the same answer. Running out of steps
            // below ends the run in the same way.
            case Kind::Quit:
                return Status::Finished;
        }
    }
    return Status::Finished;
}

}  // namespace engine
