/*
 * Checks the script language that drives the game for automated runs, at three levels. The parsing
 * tests compare exact error messages; the fixture runs scripts inside this process against a
 * one-button screen, calling the runner before each frame; the command-line tests start the real
 * executable and judge it by exit code, error output and the files it leaves. An error reads the
 * same at each level: file, line number, the step as written, then the reason.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/Serializer.h"
#include "engine/app/ScriptRunner.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "support/GameHarness.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

using testing_support::GameHarness;

namespace {

TEST(ScriptParsing, MalformedLinesAreReportedWithTheirLineNumbers) {
    struct Case {
        std::string script;
        std::string error;
    };
    // Blank lines and comments count towards the line number: in the third-line case, a comment
    // and an empty line come before "wait soon". Valid lines before a bad one do not save the
    // script, as Parse then returns nothing.
    const Case cases[] = {
        {"wait 1\nwiat 2\n", "s.txt:2: wiat 2: unknown step 'wiat'"},
        {"# intro\n\nwait soon", "s.txt:3: wait soon: expected: wait SECONDS"},
        {"frames -3", "s.txt:1: frames -3: expected: frames N"},
        {"tap 10", "s.txt:1: tap 10: expected: tap X Y"},
        {"drag 1 2 3 4", "s.txt:1: drag 1 2 3 4: expected: drag X1 Y1 X2 Y2 SECONDS"},
        {"shot picture.jpg", "s.txt:1: shot picture.jpg: expected: shot FILE.png"},
        {"expect-text A/B \"open", "s.txt:1: expect-text A/B \"open: a quoted text is not closed"},
        {"expect-active A maybe",
         "s.txt:1: expect-active A maybe: expected: expect-active PATH true|false"},
        {"back now", "s.txt:1: back now: takes no arguments"},
        {"key F12",
         "s.txt:1: key F12: expected: key NAME (a letter, 1 to 6, Enter, Tab, Shift+Tab, Left, "
         "Right, Up, Down, PageUp, PageDown, F11, Escape, Backspace)"},
        {"wheel 10 20", "s.txt:1: wheel 10 20: expected: wheel X Y NOTCHES"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(engine::ScriptRunner::Parse(c.script, "s.txt", error).has_value()) << c.script;
        EXPECT_EQ(error, c.error);
    }
    std::string error;
    // A # inside quotes belongs to the text; only the one after the closing quote starts a
    // comment.
    EXPECT_TRUE(engine::ScriptRunner::Parse("expect-text A \"# not a comment\" # a comment",
                                            "s.txt", error));
}

// Clicks received by the test button. The screen builder captures nothing, so the count lives
// outside the fixture and SetUp has to reset it for each test.
int presses = 0;

class ScriptRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        presses = 0;
        game.scene().RegisterScreen(0, [](engine::Scene& scene) {
            auto& canvas = scene.CreateObject("Canvas");
            canvas.rectTransform().Stretch();
            auto& button = canvas.CreateChild("Ok");
            button.rectTransform().sizeDelta = {200, 100};
            button.AddComponent<engine::Graphic>();
            auto& label = canvas.CreateChild("Label");
            label.AddComponent<engine::Text>().Set("Ready");
            // The listener keeps a reference to the label object, so the label has to live as long
            // as the button; both are children of the same canvas.
            button.AddComponent<engine::Button>().AddListener([&label] {
                ++presses;
                label.GetComponent<engine::Text>()->Set("Pressed");
            });
        });
        game.LoadScreen(0);
    }

    // Runs the script to its end; returns its error (empty on success).
    std::string Run(const std::string& text) {
        // Parse errors and failed steps come back through the same string, so a test can compare
        // either with one expectation.
        std::string error;
        auto script = engine::ScriptRunner::Parse(text, "run.txt", error);
        if (!script) return error;
        // The runner acts before each frame and its status is read before the game advances, so a
        // finished script costs no extra frame. The limit of 10,000 frames, over five minutes of
        // game time, turns a script that never ends into an error instead of a hang.
        for (int frame = 0; frame < 10000; ++frame) {
            const auto status = script->BeforeFrame(game.app());
            if (status == engine::ScriptRunner::Status::Failed) return script->error();
            if (status == engine::ScriptRunner::Status::Finished) return {};
            game.Frames(1);
        }
        return "script did not finish";
    }

    // The game's own screens are left out, so screen 0 is the one registered in SetUp.
    GameHarness game{{.registerGameScreens = false}};
};

TEST_F(ScriptRunTest, StepsDriveTheGameAndCheckWhatItShows) {
    const std::uint64_t start = engine::Time::frameCount;
    EXPECT_EQ(Run("expect-text Canvas/Label \"Ready\"\n"
                  "click Canvas/Ok\n"
                  "expect-text Canvas/Label \"Pressed\"\n"
                  "wait 0.5\n"
                  "expect-active Canvas/Ok true\n"),
              "");
    EXPECT_EQ(presses, 1);
    // 17 frames in all: the three expect steps add none, because a check is made and the next step
    // begins within the same frame.
    EXPECT_EQ(engine::Time::frameCount - start, 2u + 15u)
        << "a click takes two frames, half a second fifteen";
}

TEST_F(ScriptRunTest, AFailingStepNamesItsLineAndTheReason) {
    EXPECT_EQ(Run("wait 0.1\nexpect-text Canvas/Label \"Pressed\"\n"),
              "run.txt:2: expect-text Canvas/Label \"Pressed\": the text is \"Ready\"");
    EXPECT_EQ(Run("click Canvas/Nothing"),
              "run.txt:1: click Canvas/Nothing: no object at that path");
    game.FindObject("Canvas/Ok")->SetActive(false);
    EXPECT_EQ(Run("frames 2\n\nclick Canvas/Ok"),
              "run.txt:3: click Canvas/Ok: the object is inactive");
    EXPECT_EQ(Run("shot a.png"), "run.txt:1: shot a.png: this run draws nothing (no renderer)");
}

TEST_F(ScriptRunTest, KeyStepsPressKeysAndF11TogglesFullscreenThroughThePlatform) {
    EXPECT_FALSE(game.app().platform().isFullscreen());
    EXPECT_EQ(Run("key F11"), "");
    EXPECT_TRUE(game.app().platform().isFullscreen());
    // The window is still fullscreen from the script, so the same key sent by the harness switches
    // it back: both routes end in the same toggle.
    game.PressKey(engine::Key::Fullscreen);
    EXPECT_FALSE(game.app().platform().isFullscreen());
    // Other keys leave the window alone.
    EXPECT_EQ(Run("key Enter\nkey 3\nkey Shift+Tab"), "");
    EXPECT_FALSE(game.app().platform().isFullscreen());
}

// Notes every pause the application sends.
class PauseLog : public engine::Component {
public:
    // Each entry ends with a space, so a pause and a resume read "paused resumed " and a repeated
    // call would show as an extra word.
    std::string calls;

protected:
    void OnApplicationPause(bool paused) override { calls += paused ? "paused " : "resumed "; }
};

TEST_F(ScriptRunTest, PauseAndResumeStepsPauseTheApplicationAndResumeIt) {
    auto& log = game.FindObject("Canvas")->AddComponent<PauseLog>();
    EXPECT_EQ(Run("pause\nframes 1\nresume"), "");
    EXPECT_EQ(log.calls, "paused resumed ");
    // The application is already running after the first script, so this resume may send no
    // callback, and the log has to stay as it was.
    EXPECT_EQ(Run("resume"), "") << "resuming a running game changes nothing";
    EXPECT_EQ(log.calls, "paused resumed ");
}

TEST_F(ScriptRunTest, TapUsesScreenshotCoordinatesFromTheTopLeft) {
    // The button spans 260..460 across and 590..690 down from the top of a 1280-tall canvas.
    EXPECT_EQ(Run("tap 300 600"), "");
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(Run("tap 300 100"), "");
    EXPECT_EQ(presses, 1);
}

void WriteText(const std::string& path, const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the text is on file
    // before a game is started to read it.
    std::ofstream(path) << text;
}

std::string ReadText(const std::string& path) {
    std::ostringstream out;
    // A file that cannot be opened gives an empty string, so a missing error log reads like an
    // empty one.
    out << std::ifstream(path).rdbuf();
    return out.str();
}

// The graphics driver behind the offscreen window keeps a few allocations until the process
// ends; these runs check exit codes and messages, the in-process tests check for leaks.
const std::string GAME = std::string("ASAN_OPTIONS=detect_leaks=0 ") + TAVRIN_EXECUTABLE;

// Runs the real executable and returns its exit code, with its stderr in `errors`.
int RunGame(const std::string& arguments, std::string& errors) {
    testing_support::TempDir dir;
    // Each run gets a directory of its own, so it starts with no save from another run. The shell
    // that std::system starts handles both the environment setting at the front and the
    // redirection of stderr.
    const std::string command = GAME + " --headless --fixed-dt 0.033 --save-dir " + dir.path() +
                                " " + arguments + " 2>" + dir.File("stderr.txt");
    const int status = std::system(command.c_str());
    errors = ReadText(dir.File("stderr.txt"));
    // std::system returns a wait status, not the exit code itself, so it has to be unpacked; -1
    // stands for a command that did not exit normally and matches none of the codes expected
    // below.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GameCommandLine, ExitsCleanlyOrExplainsWhatIsWrong) {
    testing_support::TempDir scripts;
    const std::string good = scripts.File("good.txt");
    const std::string bad = scripts.File("bad.txt");
    WriteText(good, "wait 0.2\nexpect-active Canvas true\nquit\n");
    WriteText(bad, "wait 0.1\nexpect-active Canvas/Nowhere true\n");
    std::string errors;
    // The exit codes keep three outcomes apart: 0 for a run that reached its frame limit or the
    // end of its script, 1 for a script step that failed, 2 for arguments that were refused before
    // playing.
    EXPECT_EQ(RunGame("--frames 30", errors), 0) << errors;
    EXPECT_EQ(RunGame("--script " + good, errors), 0) << errors;
    EXPECT_EQ(RunGame("--script " + bad, errors), 1);
    EXPECT_NE(errors.find("bad.txt:2: expect-active Canvas/Nowhere true: no object at that path"),
              std::string::npos)
        << errors;
    EXPECT_EQ(RunGame("--frames 0", errors), 2);
    EXPECT_NE(errors.find("--frames: must be a positive number"), std::string::npos) << errors;
    EXPECT_EQ(RunGame("--window 450", errors), 2);
    EXPECT_EQ(RunGame("--lang de", errors), 2);
}

TEST(GameCommandLine, AWindowSmallerThanTheGameIsLaidOutForIsRefusedWithTheMinimum) {
    // A landscape window shows the portrait column: shorter than 640, its text would be smaller.
    const struct {
        const char* size;
        // The sizes sit on both sides of the limit. 359x640 and 360x639 each miss it by one pixel;
        // 1137x639 is wide enough but one pixel too low, while 1138x640 passes. 640x360 shows that
        // width cannot make up for height.
        int status;
    } cases[] = {{"359x640", 2},  {"360x639", 2}, {"640x360", 2}, {"800x450", 2},
                 {"1137x639", 2}, {"360x640", 0}, {"1138x640", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        std::string errors;
        EXPECT_EQ(RunGame(std::string("--frames 2 --window ") + c.size, errors), c.status);
        // Compares two conditions, so it works both ways: a refused size has to name the minimum,
        // and an accepted one must not mention it.
        EXPECT_EQ(errors.find("at least 360x640") != std::string::npos, c.status == 2) << errors;
    }
}

// A closed terminal (SIGHUP) or Ctrl+\\ (SIGQUIT) ends a real game like SIGTERM and Ctrl+C: the
// quit hooks run and the save is written on the way out.
TEST(GameCommandLine, EachQuitSignalEndsTheRunWithTheQuitTimeSave) {
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) {
        SCOPED_TRACE(strsignal(signal));
        testing_support::TempDir work, saves;
        // The screenshot tells the test that the menu is up, and the long wait after it keeps the
        // game running until the signal arrives. Its relative name puts it in `work`, the
        // directory given to SpawnGame.
        WriteText(work.File("menu.txt"), "wait 1.8\nshot menu.png\nwait 600\n");
        const pid_t game = testing_support::SpawnGame(
            work.path(), {"--headless", "--fixed-dt", "0.0333", "--save-dir", saves.path(),
                          "--script", work.File("menu.txt")});
        // Also guards the kill below, where a pid of 0 or -1 would send the signal to this
        // process's group or to every process it may signal.
        ASSERT_GT(game, 0);
        int status = 0;
        ASSERT_TRUE(testing_support::WaitForFile(game, work.File("menu.png"), 60, status))
            << ReadText(work.File("stderr.txt"));
        // The screenshot comes once the saves are on disk: removing the save now leaves only
        // the one written on the way out to find.
        std::filesystem::remove(saves.File(core::Serializer::SAVE_FILE));
        kill(game, signal);
        // Waits until the game has ended, so the save is looked for only after the process can no
        // longer write it, and collects the status to check.
        waitpid(game, &status, 0);
        // A signal left to its default action ends the process without a normal exit, and
        // WIFEXITED is then false.
        ASSERT_TRUE(WIFEXITED(status)) << "killed before its quit hooks ran";
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_TRUE(std::filesystem::exists(saves.File(core::Serializer::SAVE_FILE)));
    }
}

}  // namespace
