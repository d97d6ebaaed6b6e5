// The script's verbs: how each one reads its words, and the coroutine that plays it.
#include <charconv>
#include <cstdlib>
#include <optional>

#include "engine/app/Application.h"
#include "engine/app/ClickTarget.h"
#include "engine/app/ScriptStep.h"
#include "engine/input/Input.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
// PlayWait adds this to a time in seconds, PlayDrag to the share of the drag already done, so
// there the slack grows with the length of the drag.
constexpr double TIME_EPSILON = 1e-5;

using Words = std::vector<std::string>;

bool ParseFloat(const std::string& word, float& out) {
    char* end = nullptr;
    out = std::strtof(word.c_str(), &end);
    return !word.empty() && end == word.c_str() + word.size();
}

// Word 0 is the verb, so "tap 100 50" has three words for a count of 2. The exact size check comes
// first and keeps the indexes in range; out must have room for count values.
bool ParseFloats(const Words& w, std::size_t count, float* out) {
    if (w.size() != count + 1) return false;
    for (std::size_t k = 0; k < count; ++k)
        if (!ParseFloat(w[k + 1], out[k])) return false;
    return true;
}

bool ParseCount(const std::string& word, long& out) {
    const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc{} && end == word.data() + word.size() && out >= 0;
}

// The context's app pointer is followed unchecked, so it must be set before a step that uses the
// runtime is resumed.
Runtime& Rt(ScriptContext& c) {
    return c.app->runtime();
}

Vec2 ToCanvas(ScriptContext& c, Vec2 topLeft) {
    return {topLeft.x, Rt(c).scene.canvasSize.y - topLeft.y};
}

StepTask PlayWait(ScriptContext&, const ScriptStep& s) {
    // StepTask suspends at its start, so this runs at the first Resume and not when the task is
    // created. The coroutine keeps the step and the context by reference, here and in the other
    // verbs, so both must outlive the task.
    const double start = Time::unscaledTime;
    while (Time::unscaledTime + TIME_EPSILON < start + s.seconds) co_await ScriptFrame{};
}

StepTask PlayFrames(ScriptContext&, const ScriptStep& s) {
    // A count of 0 ends the step without letting a frame run.
    for (long left = s.count; left > 0; --left) co_await ScriptFrame{};
}

// Presses for one frame and releases for one more, like a quick finger.
StepTask PressAndRelease(ScriptContext& c, Vec2 point) {
    // The point is taken by value and lives in the coroutine's own frame, so press and release
    // share it whatever happens to the canvas or the target in between.
    Rt(c).input.PointerDown(point);
    co_await ScriptFrame{};
    Rt(c).input.PointerUp(point);
    co_await ScriptFrame{};
}

StepTask PlayClick(ScriptContext& c, const ScriptStep& s) {
    const ClickTarget target = FindClickTarget(Rt(c), s.path);
    // Has to leave before the press, as a target with an error gives no point to press.
    if (!target.error.empty()) {
        c.failure = target.error;
        co_return;
    }
    // The inner coroutine does not run by itself: each Resume plays it to its next pause, and the
    // co_await here passes that pause on to whoever drives this step. The first Resume presses,
    // the second releases, the third reports the end, so the click takes two frames.
    StepTask press = PressAndRelease(c, target.canvasPoint);
    while (!press.Resume()) co_await ScriptFrame{};
}

StepTask PlayTap(ScriptContext& c, const ScriptStep& s) {
    StepTask press = PressAndRelease(c, ToCanvas(c, s.from));
    while (!press.Resume()) co_await ScriptFrame{};
}

StepTask PlayDrag(ScriptContext& c, const ScriptStep& s) {
    // Read before the press, so the frame that shows the press counts toward the drag's duration.
    const double start = Time::unscaledTime;
    Rt(c).input.PointerDown(ToCanvas(c, s.from));
    co_await ScriptFrame{};
    while (true) {
        // With no duration the share is 1 at once, which avoids a division by zero: the pointer
        // goes down, one frame runs, and it goes up at the end point.
        const double t = s.seconds <= 0.0f ? 1.0 : (Time::unscaledTime - start) / s.seconds;
        if (t + TIME_EPSILON >= 1.0) break;
        Rt(c).input.PointerMove(ToCanvas(c, Lerp(s.from, s.to, static_cast<float>(t))));
        co_await ScriptFrame{};
    }
    // Released at the exact end point and not at the last interpolated one, so the drag ends in
    // the same place at any frame rate.
    Rt(c).input.PointerUp(ToCanvas(c, s.to));
    co_await ScriptFrame{};
}

// Turns the wheel over a point for one frame; the pointer moves there first, as a mouse would.
StepTask PlayWheel(ScriptContext& c, const ScriptStep& s) {
    const Vec2 point = ToCanvas(c, s.from);
    Rt(c).input.PointerMove(point);
    Rt(c).input.TurnWheel(point, s.seconds);
    co_await ScriptFrame{};
}

StepTask PlayBack(ScriptContext& c, const ScriptStep&) {
    Rt(c).input.PressBack();
    co_await ScriptFrame{};
}

// Presses a key for one frame: Escape is the back key, Backspace goes back or erases a letter
// (as the screen decides), a letter is typed.
StepTask PlayKey(ScriptContext& c, const ScriptStep& s) {
    // The parser sets flag for a key found by KeyNamed and stores its value in count; the cast
    // turns it back. With flag unset, the text decides, and past the two names it is exactly one
    // letter, so text[0] exists.
    if (s.flag) {
        Rt(c).input.PressKey(static_cast<Key>(s.count));
    } else if (s.text == "Escape") {
        Rt(c).input.PressBack();
    } else if (s.text == "Backspace") {
        Rt(c).input.PressBackspace();
    } else {
        Rt(c).input.TypeLetter(s.text[0]);
    }
    co_await ScriptFrame{};
}

StepTask PlayPause(ScriptContext& c, const ScriptStep& s) {
    // There is no co_await, so the step ends in its first Resume and takes no frame. PauseOrResume
    // has put the wanted state into flag.
    c.app->SetPaused(s.flag);
    co_return;
}

StepTask PlayQuit(ScriptContext& c, const ScriptStep&) {
    c.quit = true;
    co_return;
}

StepTask PlayShot(ScriptContext& c, const ScriptStep& s) {
    Renderer* renderer = Rt(c).activeRenderer();
    if (!renderer) {
        c.failure = "this run draws nothing (no renderer)";
        co_return;
    }
    // Whoever watches for the picture may stop the run as soon as it exists: what it shows is
    // on disk before it.
    BackgroundWriter::WaitUntilWritten();
    renderer->CaptureNextFrame(s.path);
    // The capture is of the next frame, so one frame has to run before it makes sense to ask
    // whether it is still pending.
    do {
        co_await ScriptFrame{};
    } while (renderer->CapturePending());
    // Assigned on success too: an empty error leaves the step without a failure.
    c.failure = renderer->LastCaptureError();
}

StepTask PlayExpectText(ScriptContext& c, const ScriptStep& s) {
    const GameObject* object = Rt(c).scene.Find(s.path);
    // Stays null when the object is missing, so the object must be tested first to give the right
    // reason.
    const Text* label = object ? object->GetComponent<Text>() : nullptr;
    if (!object) {
        c.failure = "no object at that path";
    } else if (!label) {
        c.failure = "the object has no text";
    } else if (label->text != s.text) {
        c.failure = "the text is \"" + label->text + "\"";
    }
    co_return;
}

StepTask PlayExpectActive(ScriptContext& c, const ScriptStep& s) {
    const GameObject* object = Rt(c).scene.Find(s.path);
    if (!object) {
        c.failure = "no object at that path";
    } else if (object->activeInHierarchy() != s.flag) {
        c.failure = object->activeInHierarchy() ? "the object is active" : "the object is inactive";
    }
    co_return;
}

// Reads the words after the verb into the step; false when they do not fit the usage.
using ParseWords = bool (*)(const Words& w, ScriptStep& step);

// One row per verb. The two functions have to agree on which step fields carry the arguments,
// since the step is all that passes from parse to play.
struct Verb {
    const char* name;
    const char* usage;
    ParseWords parse;
    StepTask (*play)(ScriptContext&, const ScriptStep&);
};

// The verb is itself a word, so a size of 1 means no arguments.
bool NoWords(const Words& w, ScriptStep&) {
    return w.size() == 1;
}

// "pause" and "resume" share one step; the verb says which.
bool PauseOrResume(const Words& w, ScriptStep& s) {
    s.flag = w[0] == "pause";
    return NoWords(w, s);
}

// The lambdas turn into plain function pointers, so they cannot capture anything. A new verb needs
// a row here and its coroutine above; the lookup in ParseScriptStep stays as it is.
const Verb VERBS[] = {
    {"wait", "expected: wait SECONDS",
     [](const Words& w, ScriptStep& s) {
         return w.size() == 2 && ParseFloat(w[1], s.seconds) && s.seconds >= 0;
     },
     PlayWait},
    {"frames", "expected: frames N",
     [](const Words& w, ScriptStep& s) { return w.size() == 2 && ParseCount(w[1], s.count); },
     PlayFrames},
    {"click", "expected: click PATH",
     [](const Words& w, ScriptStep& s) {
         if (w.size() != 2) return false;
         s.path = w[1];
         return true;
     },
     PlayClick},
    {"tap", "expected: tap X Y",
     [](const Words& w, ScriptStep& s) {
         float xy[2];
         if (!ParseFloats(w, 2, xy)) return false;
         s.from = {xy[0], xy[1]};
         return true;
     },
     PlayTap},
    {"drag", "expected: drag X1 Y1 X2 Y2 SECONDS",
     [](const Words& w, ScriptStep& s) {
         float v[5];
         if (!ParseFloats(w, 5, v) || v[4] < 0) return false;
         s.from = {v[0], v[1]};
         s.to = {v[2], v[3]};
         s.seconds = v[4];
         return true;
     },
     PlayDrag},
    {"wheel", "expected: wheel X Y NOTCHES",
     [](const Words& w, ScriptStep& s) {
         float v[3];
         if (!ParseFloats(w, 3, v)) return false;
         s.from = {v[0], v[1]};
         s.seconds = v[2];  // the notches, positive away from the player
         return true;
     },
     PlayWheel},
    {"back", "takes no arguments", NoWords, PlayBack},
    {"key",
     "expected: key NAME (a letter, 1 to 6, Enter, Tab, Shift+Tab, Left, Right, Up, Down, PageUp, "
     "PageDown, F11, Escape, Backspace)",
     [](const Words& w, ScriptStep& s) {
         if (w.size() != 2) return false;
         const std::string& k = w[1];
         s.text = k;
         const bool letter =
             k.size() == 1 && ((k[0] >= 'A' && k[0] <= 'Z') || (k[0] >= 'a' && k[0] <= 'z'));
         // Returns with flag still false, which sends PlayKey to the text. Letters are settled
         // here and so are not looked up as named keys.
         if (letter || k == "Escape" || k == "Backspace") return true;
         const std::optional<Key> key = KeyNamed(k);
         s.flag = key.has_value();  // a named desktop key, pressed as such
         if (key) s.count = static_cast<long>(*key);
         return key.has_value();
     },
     PlayKey},
    {"pause", "takes no arguments", PauseOrResume, PlayPause},
    {"resume", "takes no arguments", PauseOrResume, PlayPause},
    {"quit", "takes no arguments", NoWords, PlayQuit},
    {"shot", "expected: shot FILE.png",
     [](const Words& w, ScriptStep& s) {
         // The length is tested before the subtraction, which would wrap for a word shorter than
         // the extension.
         if (w.size() != 2 || w[1].size() < 5 || w[1].substr(w[1].size() - 4) != ".png")
             return false;
         s.path = w[1];
         return true;
     },
     PlayShot},
    {"expect-text", "expected: expect-text PATH \"TEXT\"",
     [](const Words& w, ScriptStep& s) {
         if (w.size() != 3) return false;
         s.path = w[1];
         s.text = w[2];
         return true;
     },
     PlayExpectText},
    {"expect-active", "expected: expect-active PATH true|false",
     [](const Words& w, ScriptStep& s) {
         if (w.size() != 3 || (w[2] != "true" && w[2] != "false")) return false;
         s.path = w[1];
         s.flag = w[2] == "true";
         return true;
     },
     PlayExpectActive},
};
}  // namespace

bool ParseScriptStep(const Words& words, ScriptStep& step, std::string& error) {
    // Expects at least one word. When a row's parse refuses the words, the step may already be
    // partly filled, but play is set only on success.
    for (const Verb& verb : VERBS) {
        if (words[0] != verb.name) continue;
        if (!verb.parse(words, step)) {
            error = verb.usage;
            return false;
        }
        step.play = verb.play;
        return true;
    }
    error = "unknown step '" + words[0] + "'";
    return false;
}

}  // namespace engine
