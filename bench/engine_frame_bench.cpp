// One headless frame of a busy screen: 1,000 objects, 200 running tweens and 200 running
// routines. Also counts heap allocations made by a steady-state frame (expected: none).

#include <benchmark/benchmark.h>

#include "support/AllocationCounter.h"

#include <cstdlib>

#include "engine/anim/Tween.h"
#include "engine/app/Application.h"
#include "engine/platform/NullPlatform.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphic.h"

namespace {

// Times Application::Step on a headless screen where every cell has a component that updates each
// frame. The benchmark loads the screen, gives 200 cells a tween and a routine, and lets ten steps
// pass. Only then does it read the allocation counter, so setup stays out of the per-frame figure.
// The load must stay constant while timed, so Pulse loops for ever and the tweens get a huge
// duration.
class Spinner : public engine::Component {
public:
    float angle = 0.0f;
    engine::Routine Pulse() {
        for (;;) {
            angle += 1.0f;
            co_await engine::NextFrame();
        }
    }

protected:
    void Update() override { angle += engine::Time::deltaTime; }
};

// One canvas, 100 rows and 900 cells: 1 + 100 + 100 x 9 = 1001 objects.
void BuildBusyScreen(engine::Scene& scene) {
    auto& canvas = scene.CreateObject("Canvas");
    canvas.rectTransform().Stretch();
    for (int row = 0; row < 100; ++row) {
        auto& parent = canvas.CreateChild("Row");
        for (int i = 0; i < 9; ++i) {
            auto& cell = parent.CreateChild("Cell");
            cell.AddComponent<engine::Graphic>();
            cell.AddComponent<Spinner>();
        }
    }
}

void BM_HeadlessFrameOfABusyScreen(benchmark::State& state) {
    engine::NullPlatform platform;
    engine::AppOptions options;
    options.fixedDeltaTime = 1.0f / 30.0f;
    engine::Application app(platform, options);
    engine::Scene& scene = app.runtime().scene;
    scene.RegisterScreen(0, BuildBusyScreen);
    scene.LoadScreen(0);
    scene.ApplyPendingScreen();
    app.Step();

    engine::GameObject& canvas = *scene.Find("Canvas");
    int tweens = 0, routines = 0;
    // The same cells take both loads. At nine cells a row, 200 is reached at the second cell of
    // the 23rd row (22 x 9 = 198), and the outer test then ends the walk.
    for (std::size_t r = 0; r < canvas.childCount() && (tweens < 200 || routines < 200); ++r) {
        engine::GameObject& row = canvas.child(r);
        for (std::size_t c = 0; c < row.childCount(); ++c) {
            engine::GameObject& cell = row.child(c);
            if (tweens < 200) {
                // A million seconds is about 30 million steps of 1/30 s, so no tween ends during
                // the run.
                engine::Tween::Move(cell.rectTransform(), {500, 500}, 1e6f);
                ++tweens;
            }
            if (routines < 200) {
                auto* spinner = cell.GetComponent<Spinner>();
                spinner->StartRoutine(spinner->Pulse());
                ++routines;
            }
        }
    }
    for (int i = 0; i < 10; ++i) app.Step();  // warm up: first-frame work and queues settle

    const long before = bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        app.Step();
        ++frames;
    }
    state.counters["allocations_per_frame"] =
        static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
    state.counters["objects"] = 1001 + 100;
    state.counters["tweens"] = static_cast<double>(app.runtime().tweens.runningCount());
    state.counters["routines"] = static_cast<double>(app.runtime().routines.runningCount());
}
BENCHMARK(BM_HeadlessFrameOfABusyScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
