// The tavrin executable: reads the command line, opens the platform and runs the game.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "core/LoadingManager.h"
#include "core/Settings.h"
#include "core/SyncStreamingAssetsLoader.h"
#include "engine/app/Application.h"
#include "engine/app/SdlPlatform.h"
#include "engine/font/FontLibrary.h"
#include "engine/platform/DamagedData.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Random.h"
#include "engine/platform/SaveFolderLock.h"
#include "engine/services/Http.h"
#include "engine/services/OfflineAdNetwork.h"
#include "screens/Screens.h"

namespace {
// The smallest window the game is laid out for: texts are checked to fit at this size. Until
// there is a landscape layout, a landscape window shows the portrait column: it must be as tall,
// so that the column's text is as large as here (1138x640 for a 16:9 one).
constexpr int MIN_WINDOW_WIDTH = 360;
constexpr int MIN_WINDOW_HEIGHT = 640;

bool ParseWindowSize(const std::string& text, engine::AppOptions& options) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X'))
        return false;
    if (w < MIN_WINDOW_WIDTH || h < MIN_WINDOW_HEIGHT || w > 10000 || h > 10000) return false;
    options.windowWidth = w;
    options.windowHeight = h;
    return true;
}

// A build keeps its data folder beside the executable; an installed game finds its archive at the
// same place relative to itself wherever the prefix is.
std::string DefaultDataPath() {
    std::string build = engine::Paths::BesideExecutable("data");
    std::error_code ec;
    if (std::filesystem::is_directory(build, ec)) return build;
    return std::filesystem::path(engine::Paths::BesideExecutable(TAVRIN_INSTALLED_DATA))
        .lexically_normal()
        .string();
}

// The installed guide beside the installed game; a build points into its source tree.
std::string ScriptingGuide() {
    const std::filesystem::path installed =
        std::filesystem::path(engine::Paths::BesideExecutable(TAVRIN_INSTALLED_GUIDE))
            .lexically_normal();
    std::error_code ec;
    return std::filesystem::is_regular_file(installed, ec) ? installed.string()
                                                           : std::string("docs/scripting.md");
}

// Digits only, not zero: CLI11's own range check would print its bound, a 300-digit number.
std::string PositiveCount(std::string& text) {
    const bool digits = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
    if (digits && text.find_first_not_of('0') != std::string::npos && text.size() <= 19) return {};
    return "must be a positive number";
}

// Both fonts, from the data or else from the system: without them no text would show at all.
bool FontsFound() {
    return engine::FontLibrary::Shared().Get({.bold = false}) &&
           engine::FontLibrary::Shared().Get({.bold = true});
}
}  // namespace

int main(int argc, char** argv) {
    engine::AppOptions options;
    std::string window;
    std::uint64_t seed = 0;

    CLI::App cli{"Tavrin, a brain-training game of quizzes, arithmetic, IQ tests and riddles."};
    cli.footer("Scripted runs and screenshots (--script, --headless): see " + ScriptingGuide());
    cli.set_version_flag("--version", std::string("tavrin ") + TAVRIN_VERSION);
    cli.add_option("--data-dir", options.dataDir,
                   "Packaged game data: a folder, or an archive with its files under assets/")
        ->check(CLI::ExistingPath);
    cli.add_option("--save-dir", options.saveDir, "Folder for the save file and preferences");
    cli.add_option("--lang", options.lang, "Language standing for the system language")
        ->check(CLI::IsMember({"en", "fr"}));
    auto* seedOption =
        cli.add_option("--seed", seed, "Seed that makes every random draw reproducible");
    cli.add_flag("--headless", options.headless, "Run without a window (offscreen drawing)");
    cli.add_option("--fixed-dt", options.fixedDeltaTime,
                   "Fixed frame step in seconds instead of real time")
        ->check(CLI::Range(0.001f, 0.1f));
    cli.add_option("--frames", options.frames, "Quit normally after this many frames")
        ->check(CLI::Validator(PositiveCount, "N"));
    cli.add_option("--script", options.scriptPath, "Play a script of steps")
        ->check(CLI::ExistingFile);
    cli.add_option("--window", window, "Window size, e.g. 450x800")
        ->check(CLI::Validator(
            [](std::string& v) {
                engine::AppOptions probe;
                return ParseWindowSize(v, probe)
                           ? std::string{}
                           : "expected WIDTHxHEIGHT, at least " + std::to_string(MIN_WINDOW_WIDTH) +
                                 "x" + std::to_string(MIN_WINDOW_HEIGHT) +
                                 " (a landscape window as tall: 1138x640), e.g. 450x800";
            },
            "WxH"));
    cli.add_flag("--fullscreen", options.fullscreen, "Fill the screen");
    bool offline = false, online = false;
    auto* offlineFlag =
        cli.add_flag("--offline", offline, "No network at all: the game plays as if unconnected");
    cli.add_flag("--online", online,
                 "Let --headless and --script runs reach the network (they are offline otherwise)")
        ->excludes(offlineFlag);

    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int code = cli.exit(e);
        return code == 0 ? 0 : 2;
    }
    options.windowSizeChosen = !window.empty() && ParseWindowSize(window, options);
    options.minWindowWidth = MIN_WINDOW_WIDTH;
    options.minWindowHeight = MIN_WINDOW_HEIGHT;
    if (seedOption->count() > 0) options.seed = seed;

    options.appName = "Tavrin";
    engine::Paths::Configure(options.dataDir.empty() ? DefaultDataPath() : options.dataDir,
                             options.saveDir, options.appName);
    // Without usable data the game still opens its window, to tell a player who started it from
    // a menu; the terminal hears it too.
    std::error_code missing;
    std::string error;
    if (!std::filesystem::exists(engine::Paths::DataPath(), missing)) {
        std::fprintf(stderr, "tavrin: no game data at %s (give its place with --data-dir)\n",
                     engine::Paths::DataPath().c_str());
        engine::DamagedData::ReportData(engine::DamagedData::Kind::Missing, "no such file");
    } else if (!core::MountDataArchive(error)) {
        std::fprintf(stderr, "tavrin: cannot read the game data: %s\n", error.c_str());
        engine::DamagedData::ReportData(engine::DamagedData::Kind::Damaged, error);
    }
    if (!FontsFound()) {
        std::fprintf(stderr,
                     "tavrin: no font found: the game data has none and fontconfig finds no font "
                     "on this system (install fonts-dejavu-core)\n");
        return 1;
    }
    engine::Http::SetUserAgent(options.appName);
    // Scripted and headless runs play the same on every machine, connected or not.
    engine::Http::SetOffline(offline ||
                             ((options.headless || !options.scriptPath.empty()) && !online));
    if (options.seed) engine::Random::SetGlobalSeed(*options.seed);
    if (!options.lang.empty()) engine::Locale::Override(options.lang);
    engine::AdNetwork::Install(std::make_unique<engine::OfflineAdNetwork>(
        engine::AdsConfig{.enabled = core::Settings::Current().adsEnabled}));

    std::unique_ptr<engine::SdlPlatform> platform = engine::SdlPlatform::Create(options, error);
    if (!platform) {
        std::fprintf(stderr, "tavrin: %s\n", error.c_str());
        return 1;
    }
    // The folder the paths settled on is the one locked, once the game can play at all (so a
    // start that cannot creates no folder); a second copy still opens its window, to say why it
    // cannot play.
    if (!engine::DamagedData::DataUnusable() &&
        !engine::SaveFolderLock::Take(engine::Paths::PersistentPath()))
        std::fprintf(stderr, "tavrin: Tavrin is already running with the save folder %s\n",
                     engine::Paths::PersistentPath().c_str());
    engine::Application app(*platform, options);
    if (!options.scriptPath.empty() && !app.LoadScript(options.scriptPath, error)) {
        std::fprintf(stderr, "tavrin: %s\n", error.c_str());
        return 1;
    }
    engine::Application::InstallSignalHandlers();
    screens::RegisterScreens(app.runtime().scene);
    app.runtime().scene.LoadScreen(screens::STARTUP);
    app.runtime().scene.ApplyPendingScreen();
    const int status = app.Run();
    return engine::SaveFolderLock::HeldElsewhere() || core::LoadingManager::StartFailed() ? 1
                                                                                          : status;
}
