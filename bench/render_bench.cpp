// One frame of a busy canvas drawn offscreen at 450 x 800: 60 pictures (SVG), 40 labels, three
// count-down disks, rounded cards and a gradient background. Measures a frame drawn with warm
// caches, a still frame (nothing changed: not drawn again), and a whole still step of the game.
// Runs offscreen; SDL_RENDER_DRIVER picks the renderer (software, opengl).
// TAVRIN_BENCH_SHOT=FILE.png writes the canvas to look at.

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <time.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/app/SdlPlatform.h"
#include "engine/platform/Paths.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TrailCanvas.h"
#include "engine/ui/TrailRenderer.h"
#include "support/AllocationCounter.h"

namespace {
using engine::Color;
using engine::GameObject;

const char* const ICONS[] = {
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path fill="#e91e63" d="M12 21.35l-1.45-1.32C5.4 15.36 2 12.28 2 8.5 2 5.42 4.42 3 7.5 3c1.74 0 3.41.81 4.5 2.09C13.09 3.81 14.76 3 16.5 3 19.58 3 22 5.42 22 8.5c0 3.78-3.4 6.86-8.55 11.54L12 21.35z"/></svg>)",
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path fill="#ffc107" d="M12 17.27L18.18 21l-1.64-7.03L22 9.24l-7.19-.61L12 2 9.19 8.63 2 9.24l5.46 4.73L5.82 21z"/></svg>)",
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><circle cx="12" cy="12" r="10" fill="#ffb300"/><circle cx="12" cy="12" r="7" fill="none" stroke="#ff8f00" stroke-width="2"/><text x="12" y="16" font-size="10" text-anchor="middle" fill="#fff">$</text></svg>)",
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><rect x="2" y="2" width="20" height="20" rx="5" fill="#3f51b5"/><path fill="#fff" d="M8 5v14l11-7z"/></svg>)",
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path fill="#4caf50" d="M9 16.17L4.83 12l-1.42 1.41L9 19 21 7l-1.41-1.41z"/></svg>)",
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24"><path fill="#9c27b0" d="M12 2a7 7 0 0 0-7 7c0 2.38 1.19 4.47 3 5.74V17a1 1 0 0 0 1 1h6a1 1 0 0 0 1-1v-2.26c1.81-1.27 3-3.36 3-5.74a7 7 0 0 0-7-7zM9 21a1 1 0 0 0 1 1h4a1 1 0 0 0 1-1v-1H9v1z"/></svg>)",
};
const char* const DISC =
    R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"><circle cx="5" cy="5" r="5" fill="#fff"/></svg>)";

// A data folder with the fonts of the build and the pictures above; removed at exit.
class BenchData {
public:
    BenchData() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tavrin-bench-XXXXXX").string();
        dir = mkdtemp(pattern.data()) ? pattern : std::string(".");
        char* base = SDL_GetBasePath();
        const std::filesystem::path buildData =
            std::filesystem::path(base ? base : "./") / ".." / "data";
        SDL_free(base);
        std::filesystem::create_directories(dir / "fonts");
        std::filesystem::create_directories(dir / "sprites");
        for (const char* font : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
            std::error_code ec;
            std::filesystem::copy_file(buildData / "fonts" / font, dir / "fonts" / font, ec);
            if (ec) {
                std::fprintf(stderr,
                             "render_bench: no font in %s (build the whole project first)\n",
                             buildData.string().c_str());
                std::exit(1);
            }
        }
        for (std::size_t i = 0; i < std::size(ICONS); ++i)
            std::ofstream(dir / "sprites" / ("icon" + std::to_string(i) + ".svg")) << ICONS[i];
        std::ofstream(dir / "sprites" / "disc.svg") << DISC;
    }
    ~BenchData() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
    std::string path() const { return dir.string(); }

private:
    std::filesystem::path dir;
};

GameObject& Child(GameObject& parent, const char* name, engine::Vec2 position, engine::Vec2 size) {
    GameObject& object = parent.CreateChild(name);
    object.rectTransform().anchoredPosition = position;
    object.rectTransform().sizeDelta = size;
    return object;
}

engine::Text& Label(GameObject& object, std::string_view text, float size, Color color) {
    auto& label = object.AddComponent<engine::Text>();
    label.Set(text);
    label.fontSize = size;
    label.color = color;
    return label;
}

void BuildBusyCanvas(engine::Scene& scene) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    GameObject& background = canvas.CreateChild("Background");
    background.rectTransform().Stretch();
    background.AddComponent<engine::Image>();
    auto& gradient = background.AddComponent<engine::Gradient>();
    gradient.color1 = {0x3F, 0x51, 0xB5, 0xFF};
    gradient.color2 = {0x1A, 0x23, 0x7E, 0xFF};

    GameObject& header = Child(canvas, "Header", {0, 560}, {680, 120});
    auto& card = header.AddComponent<engine::Image>();
    card.cornerRadius = 24.0f;
    card.color = {0xFF, 0xFF, 0xFF, 0x30};
    Label(Child(header, "Title", {-120, 0}, {400, 80}), "Level 12 · Animals", 40.0f,
          {0xFF, 0xFF, 0xFF, 0xFF})
        .bold = true;
    Label(Child(header, "Coins", {230, 0}, {180, 80}), "<color=#FFC107>1 250</color> coins", 30.0f,
          {0xFF, 0xFF, 0xFF, 0xFF});

    // Three count-down disks over their tracks; the first is the level's timer of the pad
    // benchmarks ("Timer", "Timer/Seconds").
    for (int i = 0; i < 3; ++i) {
        GameObject& track =
            Child(canvas, "Track", {-220.0f + 220.0f * static_cast<float>(i), 380}, {140, 140});
        auto& trackImage = track.AddComponent<engine::Image>();
        trackImage.sprite = "sprites/disc.svg";
        trackImage.color = {0xFF, 0xFF, 0xFF, 0x40};
        GameObject& disk = Child(track, i == 0 ? "Timer" : "Disk", {}, {140, 140});
        auto& fill = disk.AddComponent<engine::Image>();
        fill.sprite = "sprites/disc.svg";
        fill.color = {0x4C, 0xAF, 0x50, 0xFF};
        fill.fillMethod = engine::FillMethod::Radial360;
        fill.fillOrigin = engine::FillOrigin::Top;
        fill.fillAmount = 0.3f * static_cast<float>(i + 1);
        Label(Child(i == 0 ? disk : track, "Seconds", {}, {140, 60}), std::to_string(18 * (i + 1)),
              44.0f, {0xFF, 0xFF, 0xFF, 0xFF});
    }

    // Sixty pictures on rounded tiles in a grid, a label under each of the first 34.
    GameObject& board = Child(canvas, "Board", {0, -180}, {700, 860});
    auto& grid = board.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {100, 80};
    grid.spacing = {12, 12};
    grid.constraint = engine::GridConstraint::FixedColumnCount;
    grid.constraintCount = 6;
    for (int i = 0; i < 60; ++i) {
        GameObject& cell = board.CreateChild("Cell");
        GameObject& icon = Child(cell, "Icon", {0, 8}, {56, 56});
        auto& picture = icon.AddComponent<engine::Image>();
        picture.sprite = "sprites/icon" + std::to_string(i % std::size(ICONS)) + ".svg";
        picture.preserveAspect = true;
        if (i < 34)
            Label(Child(cell, "Name", {0, -30}, {100, 24}), "Item " + std::to_string(i + 1), 18.0f,
                  {0xEE, 0xEE, 0xEE, 0xFF});
    }
}

constexpr int PAD_STROKES = 200;
constexpr int PAD_POINTS = 500;

// A pad over the canvas, inactive until a benchmark shows it: wavy strokes across the screen.
GameObject& BuildPad(engine::Scene& scene) {
    GameObject& pad = scene.Find("Canvas")->CreateChild("Pad");
    pad.rectTransform().Stretch();
    pad.AddComponent<engine::TrailCanvas>();
    for (int s = 0; s < PAD_STROKES; ++s) {
        auto& trail = pad.CreateChild("Stroke").AddComponent<engine::TrailRenderer>();
        trail.width = 10.0f;
        trail.color = {static_cast<std::uint8_t>(40 * (s % 6)), 120, 200, 255};
        const float y = -600.0f + 6.0f * static_cast<float>(s);
        for (int p = 0; p < PAD_POINTS; ++p) {
            const float t = static_cast<float>(p) / PAD_POINTS;
            trail.MoveTo({-340.0f + 680.0f * t, y + 40.0f * std::sin(t * 25.0f)});
        }
    }
    pad.SetActive(false);
    return pad;
}

// One game with its window for the whole run.
struct Bench {
    BenchData data;
    engine::AppOptions options;
    std::unique_ptr<engine::SdlPlatform> platform;
    std::unique_ptr<engine::Application> app;
    GameObject* pad = nullptr;

    Bench() {
        // TAVRIN_BENCH_WINDOW=1 opens a real window (a desktop or Xvfb) instead of drawing
        // offscreen.
        const bool window = SDL_getenv("TAVRIN_BENCH_WINDOW") != nullptr;
        if (!window && !SDL_getenv("SDL_VIDEODRIVER"))
            SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
        engine::Paths::Configure(data.path(), data.path() + "/save");
        options.headless = !window;
        options.fixedDeltaTime = 1.0f / 30.0f;
        options.dataDir = data.path();
        std::string error;
        platform = engine::SdlPlatform::Create(options, error);
        if (!platform) {
            std::fprintf(stderr, "render_bench: %s\n", error.c_str());
            std::exit(1);
        }
        app = std::make_unique<engine::Application>(*platform, options);
        BuildBusyCanvas(app->runtime().scene);
        pad = &BuildPad(app->runtime().scene);
        for (int i = 0; i < 3; ++i) app->Step();  // warm every cache
        if (const char* shot = SDL_getenv("TAVRIN_BENCH_SHOT")) {
            renderer().CaptureNextFrame(shot);
            renderer().Draw(app->runtime().scene);
        }
    }
    engine::SdlRenderer& renderer() {
        return static_cast<engine::SdlRenderer&>(*platform->renderer());
    }
    const engine::Scene& scene() { return app->runtime().scene; }
};

Bench& Shared() {
    static Bench bench;
    return bench;
}

// CPU time of every thread of the process (a GL driver's threads included).
double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void ReportTextures(benchmark::State& state, std::uint64_t before) {
    state.counters["textures_made_per_frame"] = benchmark::Counter(
        static_cast<double>(Shared().renderer().stats().texturesCreated - before),
        benchmark::Counter::kAvgIterations);
    state.SetLabel(Shared().renderer().DriverName());
}

// A frame drawn in full (as when something on screen changed), every texture already cached.
void BM_BusyFrameDrawn(benchmark::State& state) {
    Bench& b = Shared();
    const std::uint64_t textures = b.renderer().stats().texturesCreated;
    for (auto _ : state) {
        b.renderer().Invalidate();
        b.renderer().Draw(b.scene());
    }
    ReportTextures(state, textures);
}
BENCHMARK(BM_BusyFrameDrawn)->Unit(benchmark::kMillisecond);

// A frame in which nothing changed: the scene is walked and compared, nothing drawn.
void BM_BusyFrameStill(benchmark::State& state) {
    Bench& b = Shared();
    const std::uint64_t textures = b.renderer().stats().texturesCreated;
    const std::uint64_t drawn = b.renderer().stats().framesDrawn;
    for (auto _ : state) b.renderer().Draw(b.scene());
    ReportTextures(state, textures);
    state.counters["frames_drawn"] = static_cast<double>(b.renderer().stats().framesDrawn - drawn);
}
BENCHMARK(BM_BusyFrameStill)->Unit(benchmark::kMicrosecond);

// A whole step of the game on the still canvas: events, frame phases and the still frame.
// At 30 frames a second the share of one core is 30 x this time.
void BM_StillStep(benchmark::State& state) {
    Bench& b = Shared();
    const std::uint64_t textures = b.renderer().stats().texturesCreated;
    const double cpuBefore = ProcessCpuSeconds();
    for (auto _ : state) b.app->Step();
    const double cpuPerStep =
        (ProcessCpuSeconds() - cpuBefore) / static_cast<double>(state.iterations());
    ReportTextures(state, textures);
    state.counters["core_percent_at_30fps"] = 30.0 * cpuPerStep * 100.0;
}
BENCHMARK(BM_StillStep)->Unit(benchmark::kMicrosecond);

// Shows the pad for one benchmark, its picture already drawn.
class PadShown {
public:
    explicit PadShown(Bench& b) : bench(b) {
        bench.pad->SetActive(true);
        bench.renderer().Draw(bench.scene());
    }
    ~PadShown() { bench.pad->SetActive(false); }

private:
    Bench& bench;
};

// A frame of the canvas under the full pad drawn in full (something else on screen changed).
void BM_PadFrameDrawn(benchmark::State& state) {
    Bench& b = Shared();
    PadShown shown(b);
    const long allocations = bench::AllocationCount();
    for (auto _ : state) {
        b.renderer().Invalidate();
        b.renderer().Draw(b.scene());
    }
    state.counters["allocations_per_frame"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - allocations),
                           benchmark::Counter::kAvgIterations);
    state.SetLabel(b.renderer().DriverName());
}
BENCHMARK(BM_PadFrameDrawn)->Unit(benchmark::kMillisecond);

// The level's timer under the pad: its disk empties a little every frame (30 a second) and its
// seconds change once a second, as in a level.
class TurningTimer {
public:
    explicit TurningTimer(Bench& b) {
        GameObject& timer = *b.scene().Find("Canvas/Track/Timer");
        disk = timer.GetComponent<engine::Image>();
        seconds = timer.Find("Seconds")->GetComponent<engine::Text>();
    }
    void Turn() {
        ++frames;
        disk->fillAmount = 1.0f - static_cast<float>(frames % 600) / 600.0f;
        if (frames % 30 == 0) seconds->SetNumber(static_cast<int>(20 - (frames / 30) % 20));
    }

private:
    engine::Image* disk;
    engine::Text* seconds;
    long frames = 0;
};

// A frame while drawing: the newest stroke gains a point, so the pad's picture gains a segment
// and the frame is drawn, where the stroke grew and where the level's timer turned under the pad.
void BM_PadFrameWhileDrawing(benchmark::State& state) {
    Bench& b = Shared();
    PadShown shown(b);
    TurningTimer timer(b);
    auto& trail = *b.pad->child(b.pad->childCount() - 1).GetComponent<engine::TrailRenderer>();
    const std::uint64_t pixelsBefore = b.renderer().stats().pixelsDrawn;
    float x = 0.0f;
    for (auto _ : state) {
        x += 0.5f;
        trail.MoveTo({-340.0f + std::fmod(x, 680.0f), 600.0f - std::fmod(x, 97.0f)});
        timer.Turn();
        b.renderer().Draw(b.scene());
    }
    const double pixels = static_cast<double>(b.renderer().stats().pixelsDrawn - pixelsBefore);
    state.counters["area_drawn_percent"] =
        100.0 * pixels / (450.0 * 800.0 * static_cast<double>(state.iterations()));
    state.SetLabel(b.renderer().DriverName());
}
BENCHMARK(BM_PadFrameWhileDrawing)->Unit(benchmark::kMillisecond);

// The pad's picture drawn again from all 100 000 points, as after an erase (here a stroke changes
// colour, which redraws the same way).
void BM_PadRedrawnFromPoints(benchmark::State& state) {
    Bench& b = Shared();
    PadShown shown(b);
    auto& trail = *b.pad->child(0).GetComponent<engine::TrailRenderer>();
    for (auto _ : state) {
        trail.color.r = static_cast<std::uint8_t>(trail.color.r + 1);
        b.renderer().Draw(b.scene());
    }
    state.SetLabel(b.renderer().DriverName());
}
BENCHMARK(BM_PadRedrawnFromPoints)->Unit(benchmark::kMillisecond);

// The still canvas paced like the game at 30 frames a second (a step, then sleep until the next
// frame is due): the share of one core the process uses, all its threads counted.
void BM_StillCanvasAt30Fps(benchmark::State& state) {
    Bench& b = Shared();
    constexpr double FRAME = 1.0 / 30.0;
    const double cpuBefore = ProcessCpuSeconds();
    const double wallBefore = static_cast<double>(SDL_GetPerformanceCounter()) /
                              static_cast<double>(SDL_GetPerformanceFrequency());
    double next = wallBefore;
    for (auto _ : state) {
        b.app->Step();
        next += FRAME;
        const double now = static_cast<double>(SDL_GetPerformanceCounter()) /
                           static_cast<double>(SDL_GetPerformanceFrequency());
        if (next > now) SDL_Delay(static_cast<Uint32>((next - now) * 1000.0));
    }
    const double wall = static_cast<double>(SDL_GetPerformanceCounter()) /
                            static_cast<double>(SDL_GetPerformanceFrequency()) -
                        wallBefore;
    state.counters["core_percent"] = 100.0 * (ProcessCpuSeconds() - cpuBefore) / wall;
    state.SetLabel(b.renderer().DriverName());
}
BENCHMARK(BM_StillCanvasAt30Fps)->Iterations(300)->Unit(benchmark::kMillisecond);

}  // namespace
