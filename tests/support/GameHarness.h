#pragma once
// Boots the real game headless: no window, a fixed 1/30 s step, a temporary save folder, the
// built data folder, a recording audio backend and scriptable fake ad and social clients. Tests
// load screens, click objects by path, press back, advance time and read state. Engine tests
// register screens of their own instead of the game's.

#include <functional>
#include <memory>
#include <string>

#include "TempDir.h"
#include "engine/app/Application.h"
#include "engine/app/ClickTarget.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/NullPlatform.h"
#include "engine/services/FakeAdNetwork.h"
#include "engine/services/FakeSocialNetwork.h"

namespace testing_support {

struct HarnessOptions {
    bool registerGameScreens = true;
    float fixedDeltaTime = 1.0f / 30.0f;
    std::string dataDir = TAVRIN_DATA_DIR;  // a data folder or a data archive
    // The save folder; empty for a fresh temporary one. A second harness given the first one's
    // folder is the next start of the game.
    std::string saveDir;
};

class GameHarness {
public:
    explicit GameHarness(HarnessOptions opts = {});
    ~GameHarness();

    engine::Application& app() { return application; }
    engine::Runtime& runtime() { return application.runtime(); }
    engine::Scene& scene() { return application.runtime().scene; }
    const std::string& saveDir() const {
        return options.saveDir.empty() ? saves.path() : options.saveDir;
    }
    float step() const { return options.fixedDeltaTime; }
    engine::RecordingAudioBackend& audio() { return *recordedAudio; }
    engine::FakeAdNetwork& ads() { return *fakeAds; }
    engine::FakeSocialNetwork& social() { return *fakeSocial; }

    // Switches to the screen at once and runs one frame, so its components have started.
    void LoadScreen(int index);
    // Runs whole frames until at least `seconds` of game time have passed.
    void Advance(float seconds);
    void Frames(int count);
    // Presses and releases at the centre of the object (two frames); a test failure when the
    // object is missing, inactive or covered. `betweenFrames` runs after the press, before the
    // release frame (a test that sets the clock exactly where the tap lands).
    void Click(const std::string& path, const std::function<void()>& betweenFrames = {});
    void Click(const engine::GameObject& object, const std::function<void()>& betweenFrames = {});
    // Presses the back key for one frame.
    void PressBack();
    // Presses a key for one frame, then lets one more frame run so a click it queues lands.
    void PressKey(engine::Key key);
    // Runs frames until the condition holds; false (and nothing more) after `maxSeconds`.
    bool AdvanceUntil(const std::function<bool()>& condition, float maxSeconds = 10.0f);
    // Screen 0 with the long-lived object, then frames until the data controller has read the
    // save (the frame after the first; a data folder without texts does); a test failure when it
    // never does.
    void BootToData();
    // Screen 0 with the long-lived object, then frames until the main menu has had its first
    // frame; a test failure when it never opens.
    void BootToMainMenu();
    // Screen 0 with the long-lived object, then frames until the texts are ready (a test that
    // opens a screen of its choice next); a test failure when they never load.
    void BootToTexts();
    // Fixes the connectivity the game sees: the probe stops, so its answers (which arrive from
    // another thread, at a time that depends on the machine's load) can no longer overwrite it.
    void SetConnected(bool on);

    // The text of the label at the path (a test failure, and "", when there is none).
    std::string TextOf(const std::string& path);
    // The object exists and is active with all its parents.
    bool IsActive(const std::string& path);
    // A panel on screen: active and not shrunk away (pop panels stay active when closed).
    bool IsShown(const std::string& path);
    // How many times the clip (a path under the data folder) was played.
    int Plays(const std::string& clip);
    // How many times any clip was played.
    int AllPlays();

    template <class T>
    T* Find(const std::string& path) {
        engine::GameObject* object = scene().Find(path);
        return object ? object->template GetComponent<T>() : nullptr;
    }
    engine::GameObject* FindObject(const std::string& path) { return scene().Find(path); }

private:
    void PressAndRelease(const engine::ClickTarget& target, const std::string& what,
                         const std::function<void()>& betweenFrames);

    HarnessOptions options;
    TempDir saves;
    std::shared_ptr<engine::RecordingAudioBackend> recordedAudio;
    engine::FakeAdNetwork* fakeAds = nullptr;
    engine::FakeSocialNetwork* fakeSocial = nullptr;
    engine::NullPlatform platform;
    engine::Application application;
};

}  // namespace testing_support
