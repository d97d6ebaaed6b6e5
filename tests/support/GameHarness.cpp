/*
 * Runs the game headless inside a test and lets the test drive it frame by frame. The constructor
 * sets the folders, resets global state and installs recording or fake services before the screens
 * are registered, so that a game starts without leftovers from an earlier one. The boot helpers
 * then bring it to a known point, and clicks, keys and waits all move time on through Frames in
 * fixed steps. Failed steps are recorded as test failures rather than thrown, so a test goes on
 * after them unless it checks for itself.
 */
#include "GameHarness.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/DataController.h"
#include "core/LocalizationManager.h"
#include "core/ScreenIndex.h"
#include "core/Settings.h"
#include "core/SyncStreamingAssetsLoader.h"
#include "economy/AdsManager.h"
#include "engine/app/ClickTarget.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ReadingAids.h"
#include "engine/ui/Text.h"
#include "screens/Screens.h"

namespace testing_support {
namespace {
engine::AppOptions MakeOptions(const HarnessOptions& h) {
    engine::AppOptions o;
    o.headless = true;
    o.fixedDeltaTime = h.fixedDeltaTime;
    o.dataDir = h.dataDir;
    return o;
}
}  // namespace

// MakeOptions reads the member because opts has already been moved from; options and platform must
// therefore be declared before application in the class.
GameHarness::GameHarness(HarnessOptions opts)
    : options(std::move(opts)), application(platform, MakeOptions(options)) {
    // Comes first so that the preferences and data read after it are looked up in this harness's
    // folders.
    engine::Paths::Configure(options.dataDir, saveDir());
    engine::Prefs::Reset();      // a later start reads what the earlier one left on disk
    engine::SetReadingAids({});  // an earlier test's options are not this game's
    std::string error;
    if (!core::MountDataArchive(error)) ADD_FAILURE() << error;
    // The connectivity probe asks this machine (a closed port unless a test serves it), never
    // the internet.
    core::Settings settings = core::Settings::Current();
    // rfind with position 0 is a prefix test: an address on this machine, set by a test that
    // serves the probe, is kept, and one elsewhere is replaced.
    if (settings.connectivityProbeAddress.rfind("http://127.0.0.1", 0) != 0) {
        settings.connectivityProbeAddress = "http://127.0.0.1:1/";
        core::Settings::Override(std::move(settings));
    }
    recordedAudio = std::make_shared<engine::RecordingAudioBackend>();
    engine::AudioBackend::Install(recordedAudio);
    auto ads = std::make_unique<engine::FakeAdNetwork>();
    // The plain pointer is taken before ownership moves to the engine, so it is valid only as long
    // as this network stays installed. The social network below works the same way.
    fakeAds = ads.get();
    engine::AdNetwork::Install(std::move(ads));
    auto social = std::make_unique<engine::FakeSocialNetwork>();
    fakeSocial = social.get();
    engine::SocialNetwork::Install(std::move(social));
    if (options.registerGameScreens) screens::RegisterScreens(scene());
}

GameHarness::~GameHarness() {
    // A checkpoint still being written belongs to this run's save folder, which goes next.
    engine::BackgroundWriter::WaitUntilWritten();
}

// Applies the requested screen at once, then runs one frame so that callers find it already
// started.
void GameHarness::LoadScreen(int index) {
    scene().LoadScreen(index);
    scene().ApplyPendingScreen();
    Frames(1);
}

void GameHarness::Advance(float seconds) {
    // Whole frames covering the time; the tolerance absorbs float steps such as 0.3 / (1/30).
    const int frames = static_cast<int>(std::ceil(seconds / options.fixedDeltaTime - 1e-3f));
    Frames(frames);
}

// Ends early, without a failure, once the application no longer wants to run.
void GameHarness::Frames(int count) {
    for (int i = 0; i < count; ++i)
        if (!application.Step()) return;
}

void GameHarness::Click(const std::string& path, const std::function<void()>& betweenFrames) {
    PressAndRelease(engine::FindClickTarget(runtime(), path), path, betweenFrames);
}

void GameHarness::Click(const engine::GameObject& object,
                        const std::function<void()>& betweenFrames) {
    PressAndRelease(engine::FindClickTarget(runtime(), object), object.Path(), betweenFrames);
}

// Press and release fall in separate frames, and betweenFrames runs while the pointer is down. The
// release uses the point found before the press, even if the target has moved since.
void GameHarness::PressAndRelease(const engine::ClickTarget& target, const std::string& what,
                                  const std::function<void()>& betweenFrames) {
    if (!target.error.empty()) {
        ADD_FAILURE() << "cannot click " << what << ": " << target.error;
        return;
    }
    runtime().input.PointerDown(target.canvasPoint);
    Frames(1);
    if (betweenFrames) betweenFrames();
    runtime().input.PointerUp(target.canvasPoint);
    Frames(1);
}

// The condition is tested before any frame runs, so one that already holds costs no time, and it
// is tested once more before giving up. The limit is in game time, not real time.
bool GameHarness::AdvanceUntil(const std::function<bool()>& condition, float maxSeconds) {
    for (float waited = 0.0f; !condition(); waited += options.fixedDeltaTime) {
        if (waited >= maxSeconds) return false;
        Frames(1);
    }
    return true;
}

void GameHarness::BootToData() {
    LoadScreen(core::STARTUP);
    const auto ready = [] {
        // The instance may be null until the start-up screen has created it, so it is tested
        // first.
        const core::DataController* data = core::DataController::Instance();
        return data && data->isReady;
    };
    if (!AdvanceUntil(ready, 1.0f)) ADD_FAILURE() << "the data controller never read the save";
}

void GameHarness::BootToMainMenu() {
    LoadScreen(core::STARTUP);
    if (!AdvanceUntil([this] { return scene().currentScreen() == core::MAIN_MENU; }, 5.0f)) {
        ADD_FAILURE() << "the main menu never opened";
        return;
    }
    // The loop stops as soon as the current screen changes; this frame lets the menu run before
    // the test looks at it.
    Frames(1);
}

void GameHarness::BootToTexts() {
    LoadScreen(core::STARTUP);
    const auto ready = [] {
        const core::LocalizationManager* texts = core::LocalizationManager::Instance();
        return texts && texts->isReady;
    };
    if (!AdvanceUntil(ready)) ADD_FAILURE() << "the texts never loaded";
}

std::string GameHarness::TextOf(const std::string& path) {
    const engine::Text* text = Find<engine::Text>(path);
    EXPECT_NE(text, nullptr) << "no label at " << path;
    // A missing label fails the test above but yields an empty text, so the test can go on without
    // a null pointer.
    return text ? text->text : std::string();
}

bool GameHarness::IsActive(const std::string& path) {
    const engine::GameObject* object = FindObject(path);
    return object && object->activeInHierarchy();
}

// An active object scaled to zero counts as hidden. IsActive comes first because it also rules out
// a missing object before the dereference.
bool GameHarness::IsShown(const std::string& path) {
    return IsActive(path) && FindObject(path)->rectTransform().localScale.x > 0.0f;
}

int GameHarness::Plays(const std::string& clip) {
    // Recorded calls are matched by full path, so clip is given relative to the data folder.
    return audio().Count(engine::AudioCall::Kind::Play, engine::Paths::Data(clip));
}

int GameHarness::AllPlays() {
    int plays = 0;
    for (const engine::AudioCall& call : audio().calls())
        plays += call.kind == engine::AudioCall::Kind::Play ? 1 : 0;
    return plays;
}

void GameHarness::PressBack() {
    runtime().input.PressBack();
    Frames(1);
}

void GameHarness::PressKey(engine::Key key) {
    runtime().input.PressKey(key);
    Frames(2);
}

void GameHarness::SetConnected(bool on) {
    economy::AdsManager* ads = economy::AdsManager::Instance();
    if (!ads) {
        ADD_FAILURE() << "no AdsManager: the game has not booted";
        return;
    }
    // Stops the manager's routines first, so that none still running can change the flag
    // afterwards.
    ads->StopAllRoutines();
    ads->isInternetConnexionOn = on;
}

}  // namespace testing_support
