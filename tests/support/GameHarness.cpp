#include "GameHarness.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/Settings.h"
#include "engine/app/ClickTarget.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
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

GameHarness::GameHarness(HarnessOptions opts)
    : options(std::move(opts)), application(platform, MakeOptions(options)) {
    engine::Paths::Configure(options.dataDir, saveDir());
    engine::Prefs::Reset();  // a later start reads what the earlier one left on disk
    // The connectivity probe asks this machine (a closed port unless a test serves it), never
    // the internet.
    core::Settings settings = core::Settings::Current();
    if (settings.connectivityProbeAddress.rfind("http://127.0.0.1", 0) != 0) {
        settings.connectivityProbeAddress = "http://127.0.0.1:1/";
        core::Settings::Override(std::move(settings));
    }
    recordedAudio = std::make_shared<engine::RecordingAudioBackend>();
    engine::AudioBackend::Install(recordedAudio);
    auto ads = std::make_unique<engine::FakeAdNetwork>();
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

void GameHarness::Frames(int count) {
    for (int i = 0; i < count; ++i)
        if (!application.Step()) return;
}

void GameHarness::Click(const std::string& path) {
    const engine::ClickTarget target = engine::FindClickTarget(runtime(), path);
    if (!target.error.empty()) {
        ADD_FAILURE() << "cannot click " << path << ": " << target.error;
        return;
    }
    runtime().input.PointerDown(target.canvasPoint);
    Frames(1);
    runtime().input.PointerUp(target.canvasPoint);
    Frames(1);
}

void GameHarness::PressBack() {
    runtime().input.PressBack();
    Frames(1);
}

}  // namespace testing_support
