// The level screen of the real game while a question grows in with the timer running, drawn
// offscreen at 450 x 800: the update of a frame (no drawing) and the drawing of a frame, for a
// quiz level and an arithmetic test; and the making of one arithmetic question.
// TAVRIN_LEVEL_SHOTS=DIR writes screenshots of the screen's states into DIR instead (start screen,
// text question, picture question, pause panel, results panel), in TAVRIN_LANG (en or fr).

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "arithmetic/ArithmeticTestsLevelManager.h"
#include "core/DataController.h"
#include "core/LocalizationManager.h"
#include "economy/AdsManager.h"
#include "economy/Rater.h"
#include "engine/app/Application.h"
#include "engine/app/SdlPlatform.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "engine/render/SdlRenderer.h"
#include "menus/SelectionManager.h"
#include "quiz/AnswerButtonHolder.h"
#include "quiz/LevelController.h"
#include "quiz/LevelHearts.h"
#include "screens/Screens.h"

namespace {

// Serves both as the application's fixed delta time and as the argument of the direct
// runtime.Frame calls, so a frame moves the game on by the same amount whichever way it is run.
constexpr float STEP = 1.0f / 30.0f;

// Owns the running game and the temporary save folder. When the constructor returns, the startup
// screen is loaded and the localization manager is ready, so callers can open a level at once.
struct Game {
    std::filesystem::path saveDir;
    engine::AppOptions options;
    std::unique_ptr<engine::SdlPlatform> platform;
    std::unique_ptr<engine::Application> app;

    Game() {
        // SDL reads this variable when its video starts, so it has to be set before
        // SdlPlatform::Create. A driver already chosen in the environment is kept.
        if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        // SDL may return null here, in which case the data folder is looked for from the working
        // directory. The string belongs to the caller, and the path has its own copy by the time
        // it is freed.
        char* base = SDL_GetBasePath();
        const std::filesystem::path data =
            std::filesystem::path(base ? base : "./") / ".." / "data";
        SDL_free(base);
        saveDir = std::filesystem::temp_directory_path() /
                  ("tavrin-level-bench-" + std::to_string(SDL_GetTicks()));
        std::filesystem::create_directories(saveDir);
        // Paths, locale and seed are set before the platform and the application exist, so that
        // nothing created below starts with other values. Saves go to the temporary folder, and
        // the fixed seed repeats the same random draws from run to run.
        engine::Paths::Configure(data.string(), saveDir.string());
        const char* lang = SDL_getenv("TAVRIN_LANG");
        engine::Locale::Override(lang ? lang : "en");
        engine::Random::SetGlobalSeed(7);
        options.headless = true;
        options.fixedDeltaTime = STEP;
        options.dataDir = data.string();
        std::string error;
        platform = engine::SdlPlatform::Create(options, error);
        if (!platform) {
            std::fprintf(stderr, "level_bench: %s\n", error.c_str());
            std::exit(1);
        }
        app = std::make_unique<engine::Application>(*platform, options);
        screens::RegisterScreens(scene());
        scene().LoadScreen(screens::STARTUP);
        scene().ApplyPendingScreen();
        // The manager may not exist during the first steps, hence the null test before isReady is
        // read.
        while (!core::LocalizationManager::Instance() ||
               !core::LocalizationManager::Instance()->isReady)
            app->Step();
    }
    ~Game() {
        // The application was built on a reference to the platform, so it goes first. Both are
        // gone before the folder is removed, so a file written while they close is removed with
        // it.
        app.reset();
        platform.reset();
        // With an error code, remove_all reports a failure instead of throwing, which would end
        // the program if it left a destructor.
        std::error_code ec;
        std::filesystem::remove_all(saveDir, ec);
    }

    engine::Scene& scene() { return app->runtime().scene; }
    engine::SdlRenderer& renderer() {
        // The cast is unchecked: it relies on the platform's renderer being an SdlRenderer.
        return static_cast<engine::SdlRenderer&>(*platform->renderer());
    }
    quiz::LevelController& level() { return *quiz::LevelController::Instance(); }
    // Runs whole steps until the game time asked for is covered, so a part of a step counts as
    // one: 0.05 s takes two steps, at t = 0 and t = 0.033.
    void Advance(float seconds) {
        for (float t = 0.0f; t < seconds; t += STEP) app->Step();
    }
    // Opens a level with the help pages already seen and plays up to its first question, grown in.
    void Open(int category, int test, int levelIndex) {
        core::GameData& save = core::DataController::Instance()->gameData;
        save.areIndicationsShown = save.areArithmeticIndicationsShown = true;
        // The selection travels through static members, as when the player picks a level in the
        // menus, so it must be in place before the level screen loads.
        menus::SelectionManager::clickedCategoryIndex = category;
        menus::SelectionManager::clickedTestIndex = test;
        menus::SelectionManager::clickedLevelButtonIndex = levelIndex;
        scene().LoadScreen(screens::LEVEL);
        // The same 2.8 s as the 1.0 s and 1.8 s that WriteShots spends between loading the level
        // and its first question shot.
        Advance(2.8f);
    }
    // The request only marks the next frame for capture; the step after it draws that frame, so
    // the error can be read only once the step is done.
    void Shot(const std::filesystem::path& file) {
        renderer().CaptureNextFrame(file.string());
        app->Step();
        if (!renderer().LastCaptureError().empty())
            std::fprintf(stderr, "level_bench: %s\n", renderer().LastCaptureError().c_str());
    }
    // Presses and releases the object at `path` through the game's own input. Press and release
    // get a step each, so the game sees them in two separate frames. A path that isn't found is
    // reported and no step is run.
    void Tap(const std::string& path) {
        engine::GameObject* object = scene().Find(path);
        if (!object) {
            std::fprintf(stderr, "level_bench: no %s\n", path.c_str());
            return;
        }
        // Taken once, so the release lands where the press did even if the object moves in
        // between.
        const engine::Vec2 at = object->rectTransform().CanvasCenter();
        app->runtime().input.PointerDown(at);
        app->Step();
        app->runtime().input.PointerUp(at);
        app->Step();
    }
    // Closes the interstitial shown at the end of a level, if any.
    void CloseAd() {
        // A lambda can't call itself by name, so the search goes through a std::function captured
        // by reference. It looks depth first, an object before its children, and passes over
        // buttons that are hidden.
        std::function<engine::GameObject*(engine::GameObject&)> find =
            [&find](engine::GameObject& object) {
                if (object.name() == "CloseButton" && object.activeInHierarchy()) return &object;
                for (std::size_t i = 0; i < object.childCount(); ++i)
                    if (engine::GameObject* found = find(object.child(i))) return found;
                // The lambda declares no return type, so its returns must all have the same one; a
                // bare nullptr would not compile beside the pointers above.
                return static_cast<engine::GameObject*>(nullptr);
            };
        engine::GameObject* overlay = scene().Find("ServiceOverlay");
        engine::GameObject* close = overlay ? find(*overlay) : nullptr;
        if (close) Tap(close->Path());
    }
    // Taps the first button marked correct, in the same two steps as Tap. Callers then advance the
    // game themselves to let the answer play out.
    void AnswerRight() {
        for (engine::GameObject* button : level().answerButtonObjects) {
            if (!button->GetComponent<quiz::AnswerButtonHolder>()->answerButtonData.isCorrect)
                continue;
            const engine::Vec2 at = button->rectTransform().CanvasCenter();
            app->runtime().input.PointerDown(at);
            app->Step();
            app->runtime().input.PointerUp(at);
            app->Step();
            return;
        }
    }
};

// Plays one fixed script on a game of its own, not the shared one. Every shot depends on the state
// the steps before it left, so moving a step or changing a wait changes the pictures that follow.
void WriteShots(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    Game game;
    core::GameData& save = core::DataController::Instance()->gameData;
    save.areIndicationsShown = save.areArithmeticIndicationsShown = true;
    menus::SelectionManager::clickedCategoryIndex = 1;
    menus::SelectionManager::clickedTestIndex = 0;
    menus::SelectionManager::clickedLevelButtonIndex = 0;
    // Does by hand what Open does, to stop after 1.0 s for the start screen.
    game.scene().LoadScreen(screens::LEVEL);
    game.Advance(1.0f);
    game.Shot(dir / "start.png");
    game.Advance(1.8f);
    game.Shot(dir / "text_question.png");
    game.level().OnVoteBtnClick();
    game.Advance(0.6f);
    game.Shot(dir / "vote.png");
    game.AnswerRight();
    game.Advance(0.2f);
    game.Shot(dir / "right_answer.png");
    // With the 0.2 s before the shot this makes 1.4 s after the answer, the same wait as in the
    // loops below.
    game.Advance(1.2f);
    game.Tap("Canvas/TopBar/PauseBtn");
    game.Advance(0.5f);
    game.Shot(dir / "pause.png");
    game.Tap("Canvas/PausePan/Card/ResumeBtn");
    game.Advance(0.8f);  // the backdrop holds touches until it has faded
    // Starts at 1 because the first question was answered before the pause; the four here make
    // five.
    for (int q = 1; q < 5; ++q) {
        game.AnswerRight();
        game.Advance(1.4f);
    }
    game.CloseAd();
    game.Advance(2.5f);
    game.Shot(dir / "results.png");

    game.Open(2, 0, 0);
    game.Shot(dir / "picture_question.png");
    quiz::LevelHearts::Instance()->OnHeartsBtnClick();
    game.Advance(0.4f);
    game.Shot(dir / "toast.png");
    game.Advance(1.0f);
    // Nothing has been answered in this level yet, so all five questions are played here.
    for (int q = 0; q < 5; ++q) {
        game.AnswerRight();
        game.Advance(1.4f);
    }
    game.CloseAd();
    game.Advance(2.5f);
    game.Shot(dir / "test_end.png");
    economy::AdsManager::Instance()->isInternetConnexionOn = true;
    game.level().rater->OpenRater();
    game.Advance(1.5f);
    game.Shot(dir / "rate_prompt.png");
    game.Open(0, 0, 0);
    game.Shot(dir / "answers_only.png");
}

// The one game of the run, showing the level of `category` and `test` (opened when it changes).
Game& Shared(int category = 1, int test = 0) {
    // Built on the first call, so a run of the question generation alone never starts the game.
    // The library calls a benchmark function several times to settle its iteration count, and
    // those calls find the level already open.
    static Game game;
    // No level has index -1, so the first call opens one.
    static int openCategory = -1;
    static int openTest = -1;
    if (category != openCategory || test != openTest) {
        game.Open(category, test, 0);
        openCategory = category;
        openTest = test;
    }
    return game;
}

// Frames of the level with a fresh grow-in every half second and the timer running, drawn or
// not; only `measured` is timed (the frame's update, or the drawing of the frame).
enum class Measured { Update, Render };

// The timer is stopped for everything except the one call being measured, and allocations are
// counted over that same call.
void RunGrowingFrames(benchmark::State& state, Measured measured, int category = 1, int test = 0) {
    Game& game = Shared(category, test);
    engine::Runtime& runtime = game.app->runtime();
    engine::Renderer* renderer = runtime.activeRenderer();
    // With no renderer attached, runtime.Frame updates without drawing, which lets update and
    // drawing be timed apart. The game is shared, so the renderer is put back at the end.
    runtime.SetRenderer(nullptr);
    int frame = 0;
    long measuredAllocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // True for frames 0, 15, 30 and so on: 15 frames of 1/30 s make the half second. The time
        // is refilled too, so the question never runs out.
        if (frame++ % 15 == 0) {
            game.level().timeRemaining = quiz::LevelController::QUESTION_TIME;
            game.level().ShowQuestion();
        }
        // When drawing is measured, the update still has to happen, untimed, or there would be no
        // growth to draw.
        if (measured == Measured::Render) runtime.Frame(STEP);
        const long before = bench::AllocationCount();
        state.ResumeTiming();
        if (measured == Measured::Update) {
            runtime.Frame(STEP);
        } else {
            game.renderer().Draw(game.scene());
        }
        state.PauseTiming();
        measuredAllocations += bench::AllocationCount() - before;
        // The timer must be running again here, since the next pass begins by pausing it.
        state.ResumeTiming();
    }
    runtime.SetRenderer(renderer);
    state.SetLabel(game.renderer().DriverName());
    // Includes the first frames of each question, when the grow-in routines start their tweens.
    state.counters["allocations_per_frame"] = benchmark::Counter(
        static_cast<double>(measuredAllocations), benchmark::Counter::kAvgIterations);
}

void BM_LevelUpdateWhileAQuestionGrowsIn(benchmark::State& state) {
    RunGrowingFrames(state, Measured::Update);
}
BENCHMARK(BM_LevelUpdateWhileAQuestionGrowsIn)->Unit(benchmark::kMicrosecond);

void BM_LevelRenderWhileAQuestionGrowsIn(benchmark::State& state) {
    RunGrowingFrames(state, Measured::Render);
}
BENCHMARK(BM_LevelRenderWhileAQuestionGrowsIn)->Unit(benchmark::kMillisecond);

// A question on screen with the timer disk turning: what the player watches most of a level.
void BM_LevelRenderWhileTheTimerTurns(benchmark::State& state) {
    // The defaults name the same level as the two benchmarks above, so it isn't opened again when
    // they have just run.
    Game& game = Shared();
    engine::Runtime& runtime = game.app->runtime();
    engine::Renderer* renderer = runtime.activeRenderer();
    runtime.SetRenderer(nullptr);
    game.level().timeRemaining = quiz::LevelController::QUESTION_TIME;
    game.level().ShowQuestion();
    // Two seconds of game time, spent before the statistics are read so that the growing frames
    // don't count.
    for (int i = 0; i < 60; ++i) runtime.Frame(STEP);  // grown in
    long measuredAllocations = 0;
    // A copy, since the renderer's own counts go on rising and the differences below need the
    // values from before the loop.
    const engine::RenderStats start = game.renderer().stats();
    for (auto _ : state) {
        state.PauseTiming();
        runtime.Frame(STEP);
        const long before = bench::AllocationCount();
        state.ResumeTiming();
        game.renderer().Draw(game.scene());
        state.PauseTiming();
        measuredAllocations += bench::AllocationCount() - before;
        // Refilled well before zero, so the same question stays up however many iterations the
        // library asks for.
        if (game.level().timeRemaining < 5.0f)
            game.level().timeRemaining = quiz::LevelController::QUESTION_TIME;
        state.ResumeTiming();
    }
    runtime.SetRenderer(renderer);
    state.SetLabel(game.renderer().DriverName());
    state.counters["allocations_per_frame"] = benchmark::Counter(
        static_cast<double>(measuredAllocations), benchmark::Counter::kAvgIterations);
    const engine::RenderStats& end = game.renderer().stats();
    // Partly drawn frames are counted among the drawn ones, so they are taken off. If 100
    // iterations draw 100 frames, 90 of them in part, this reports 0.1 and the next counter 0.9.
    state.counters["drawn_in_full"] =
        benchmark::Counter(static_cast<double>(end.framesDrawn - end.framesPartlyDrawn -
                                               (start.framesDrawn - start.framesPartlyDrawn)),
                           benchmark::Counter::kAvgIterations);
    state.counters["drawn_in_part"] =
        benchmark::Counter(static_cast<double>(end.framesPartlyDrawn - start.framesPartlyDrawn),
                           benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LevelRenderWhileTheTimerTurns)->Unit(benchmark::kMillisecond);

// The same frames during a mixed arithmetic test: a generated question every half second.
constexpr int MIXED_TEST = 4;

void BM_ArithmeticUpdateWhileAQuestionGrowsIn(benchmark::State& state) {
    RunGrowingFrames(state, Measured::Update, core::ARITHMETIC_CATEGORY, MIXED_TEST);
}
BENCHMARK(BM_ArithmeticUpdateWhileAQuestionGrowsIn)->Unit(benchmark::kMicrosecond);

void BM_ArithmeticRenderWhileAQuestionGrowsIn(benchmark::State& state) {
    RunGrowingFrames(state, Measured::Render, core::ARITHMETIC_CATEGORY, MIXED_TEST);
}
BENCHMARK(BM_ArithmeticRenderWhileAQuestionGrowsIn)->Unit(benchmark::kMillisecond);

// One generated question, across the whole range of question indices of the mixed test.
void BM_ArithmeticQuestionGeneration(benchmark::State& state) {
    arithmetic::ArithmeticTestsLevelManager generator;
    // Picks the test before the first question is asked for.
    generator.OnTestClick(MIXED_TEST);
    int q = 0;
    for (auto _ : state) {
        // Taking the address hands the library the result without copying the question, and keeps
        // the compiler from dropping the call.
        benchmark::DoNotOptimize(&generator.GenerateQuestion(q));
        // Runs through 0 to 79, then starts again at 0.
        q = (q + 1) % 80;
    }
}
BENCHMARK(BM_ArithmeticQuestionGeneration)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Screenshots replace the benchmarks: this branch returns before the library is set up, so its
    // command-line flags have no effect here.
    if (const char* shots = SDL_getenv("TAVRIN_LEVEL_SHOTS")) {
        WriteShots(shots);
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
