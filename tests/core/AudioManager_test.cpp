/*
 * Checks the audio manager by what reaches a recording backend instead of by ear. Most tests boot
 * a small screen holding the manager and one button, act on the manager or click the button, then
 * count the recorded calls by clip and kind. Booting must come first, since it creates the manager
 * that the tests reach through Instance(). The table loader is tested apart, on JSON written to a
 * temporary folder, with the error lines it logs collected. The log sink and the stored
 * preferences are shared beyond a single object, so the order of changing, restoring and reading
 * them matters.
 */
#include "core/AudioManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/BtnClick.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/PersistentObject.h"
#include "support/GameHarness.h"

using core::AudioManager;
using Kind = engine::AudioCall::Kind;
using testing_support::GameHarness;

namespace {

// The long-lived object with the game's own sound table, played into a recorder, and a button
// with a click sound.
class AudioManagerTest : public ::testing::Test {
protected:
    // Registers and loads screen 0 and returns the manager that is current afterwards. A test may
    // call it again to get a new manager, for instance one that reads preferences stored in
    // between.
    AudioManager& Boot() {
        game.scene().RegisterScreen(0, [](engine::Scene& scene) {
            engine::GameObject& persistent = scene.CreateObject("Persistent");
            persistent.AddComponent<AudioManager>().sounds =
                AudioManager::LoadSoundTable(engine::Paths::Data(AudioManager::SOUND_TABLE));
            persistent.DontDestroyOnLoad();
            engine::GameObject& canvas = scene.CreateObject("Canvas");
            canvas.rectTransform().Stretch();
            engine::GameObject& button = canvas.CreateChild("Button");
            button.rectTransform().sizeDelta = {200, 100};
            button.AddComponent<engine::Image>();
            button.AddComponent<engine::Button>();
            // Entry 2 is right.wav, the clip the click test counts.
            button.AddComponent<core::BtnClick>().soundIndex = 2;
        });
        game.LoadScreen(0);
        return *AudioManager::Instance();
    }

    // Without the game's own screens, the tests give the numbers 0 and 1 to screens of their own.
    GameHarness game{{.registerGameScreens = false}};
    // Must stay declared after game: members are initialised in the order of declaration, and this
    // one asks game for its recorder.
    engine::RecordingAudioBackend* recorder = &game.audio();
};

TEST_F(AudioManagerTest, TheTableHoldsElevenNumberedSoundsWithOnePlayerEach) {
    AudioManager& audio = Boot();
    EXPECT_FALSE(recorder->IsMusic(engine::Paths::Data("sounds/music.wav")))
        << "no sound is read before the first frame is drawn";
    game.Frames(1);
    // The order matters as much as the names, because sounds are played by their index in this
    // table.
    const std::vector<std::string> clips{
        "sounds/tap.wav",   "sounds/close.wav",  "sounds/right.wav",     "sounds/wrong.wav",
        "sounds/music.wav", "sounds/coins.wav",  "sounds/end.wav",       "",
        "sounds/clock.wav", "sounds/letter.wav", "sounds/wheel_stop.wav"};
    // Equal sizes are required before the loop indexes both lists with the same i.
    ASSERT_EQ(audio.sounds.size(), clips.size());
    for (std::size_t i = 0; i < clips.size(); ++i) {
        SCOPED_TRACE(i);
        const core::Sound& sound = audio.sounds[i];
        EXPECT_EQ(sound.clip ? sound.clip->name() : "", clips[i]);
        ASSERT_NE(sound.source, nullptr);
        EXPECT_EQ(sound.source->loop, i == 4 || i == 8) << "the music and the clock loop";
        if (!clips[i].empty()) {
            EXPECT_TRUE(engine::Files::Exists(engine::Paths::Data(clips[i])));
            EXPECT_EQ(recorder->IsMusic(engine::Paths::Data(clips[i])), i == 4)
                << "only the music streams";
        }
    }
}

TEST_F(AudioManagerTest, EachSwitchSilencesOnlyItsOwnSoundsAndDirectPlaysIgnoreBoth) {
    // One setting of the two switches, with the number of plays it should let through.
    struct Case {
        const char* name;
        bool soundOn;
        bool musicOn;
        int rightPlays;  // Play(2), an effect
        int musicPlays;  // Play(4)
    };
    const Case cases[] = {
        {"both on", true, true, 1, 1},
        {"effects off", false, true, 0, 1},
        {"music off", true, false, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioManager& audio = Boot();
        // The same recorder serves all the rounds, so without this the counts would include the
        // plays of the cases before.
        recorder->Clear();
        audio.isSoundOn = c.soundOn;
        audio.isMusicOn = c.musicOn;
        audio.Play(2);
        audio.Play(4);
        audio.StartPlaying(0);  // the drawing pad's sounds are heard whatever the switches
        EXPECT_EQ(game.Plays("sounds/right.wav"), c.rightPlays);
        EXPECT_EQ(game.Plays("sounds/music.wav"), c.musicPlays);
        EXPECT_EQ(game.Plays("sounds/tap.wav"), 1);
    }
}

TEST_F(AudioManagerTest, AnEntryPlaysAtItsOwnVolumeAndLoopAndCanBePausedAndStopped) {
    AudioManager& audio = Boot();
    // Set before the first start, as the volume is checked on the recorded Play call.
    audio.sounds[4].volume = 0.4f;
    audio.StartPlaying(4);
    audio.Pause(4);
    // Starting a paused entry must be recorded as Resume and not as a second Play, so the music
    // goes on from where it was.
    audio.StartPlaying(4);
    audio.Stop(4);
    const std::string music = engine::Paths::Data("sounds/music.wav");
    const std::vector<Kind> kinds{Kind::Play, Kind::Pause, Kind::Resume, Kind::Stop};
    // The recorder was not cleared after booting, so the exact count also shows that booting alone
    // makes no calls.
    ASSERT_EQ(recorder->calls().size(), kinds.size());
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        EXPECT_EQ(recorder->calls()[i].kind, kinds[i]);
        EXPECT_EQ(recorder->calls()[i].clip, music);
    }
    EXPECT_FLOAT_EQ(recorder->calls()[0].volume, 0.4f);
    EXPECT_TRUE(recorder->calls()[0].loop);
}

TEST_F(AudioManagerTest, TheUnusedEntryAndUnknownIndicesStaySilent) {
    AudioManager& audio = Boot();
    std::vector<std::string> errors;
    // SetSink hands back the sink it replaces. That one is put back before the checks, because
    // this lambda refers to a local vector that ends with the test.
    const auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    // Index 7 lies inside the table and logs no error. 11 is one past the last entry and -1 is
    // before the first, which makes the two expected lines.
    audio.Play(7);
    audio.Play(11);
    audio.Stop(-1);
    engine::Log::SetSink(previous);
    EXPECT_EQ(game.AllPlays(), 0);
    EXPECT_EQ(errors.size(), 2u) << "an unknown index is a caller's mistake worth a line";
}

TEST_F(AudioManagerTest, AFreshInstallStartsWithBothSwitchesOnAndStoredSwitchesAreRead) {
    AudioManager& fresh = Boot();
    EXPECT_TRUE(fresh.isSoundOn);
    EXPECT_TRUE(fresh.isMusicOn);
    // Different values for the two keys show that each switch reads its own.
    engine::Prefs::SetInt("Sound", 0);
    engine::Prefs::SetInt("Music", 1);
    AudioManager& later = Boot();
    EXPECT_FALSE(later.isSoundOn);
    EXPECT_TRUE(later.isMusicOn);
}

TEST_F(AudioManagerTest, TheSwitchesAreStoredWhenTheGamePausesAndQuitsButNotWhenItResumes) {
    AudioManager& audio = Boot();
    audio.isSoundOn = false;
    game.app().SetPaused(true);
    // The fallback of -1 tells a value that was never stored apart from a stored 0.
    EXPECT_EQ(engine::Prefs::GetInt("Sound", -1), 0);
    EXPECT_EQ(engine::Prefs::GetInt("Music", -1), 1);
    // Changed while paused, so a write on resuming would turn the stored 0 into 1 and fail the
    // next check.
    audio.isSoundOn = true;
    game.app().SetPaused(false);
    EXPECT_EQ(engine::Prefs::GetInt("Sound", -1), 0);
    audio.isMusicOn = false;
    game.app().RequestQuit();
    // A frame is run after the request before the stored values are read. Quitting stores both
    // switches, so Sound now becomes 1, the value set during the pause.
    game.Frames(1);
    EXPECT_EQ(engine::Prefs::GetInt("Music", -1), 0);
    EXPECT_EQ(engine::Prefs::GetInt("Sound", -1), 1);
}

TEST_F(AudioManagerTest, TheLongLivedObjectCarriesItAndItsMusicAcrossScreenChanges) {
    // Uses the game's own builder in place of Boot's small screen, so the real long-lived object
    // is what gets tested.
    game.scene().RegisterScreen(
        0, [](engine::Scene& scene) { screens::BuildPersistentObject(scene); });
    // This screen creates no manager, so one found after the change can only have been carried
    // over.
    game.scene().RegisterScreen(1, [](engine::Scene& scene) { scene.CreateObject("Menu"); });
    game.LoadScreen(0);
    ASSERT_NE(AudioManager::Instance(), nullptr);
    AudioManager::Instance()->Play(AudioManager::MUSIC);
    game.LoadScreen(1);
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(&audio->gameObject(), game.FindObject(std::string(screens::PERSISTENT_OBJECT_NAME)));
    EXPECT_EQ(audio->sounds.size(), 11u);
    // One play and no stop over both screens mean that the music ran on and was not started again.
    EXPECT_EQ(game.Plays("sounds/music.wav"), 1);
    EXPECT_EQ(recorder->Count(Kind::Stop, engine::Paths::Data("sounds/music.wav")), 0);
}

TEST_F(AudioManagerTest, TheLatestManagerCreatedIsTheCurrentOne) {
    Boot();
    engine::GameObject& other = game.scene().CreateObject("Other");
    AudioManager& second = other.AddComponent<AudioManager>();
    EXPECT_EQ(AudioManager::Instance(), &second);
    game.scene().Destroy(other);
    // The destruction is given a frame to go through before the current manager is read.
    game.Frames(1);
    // Code that asks for the current manager can therefore get null even while an older manager
    // exists.
    EXPECT_EQ(AudioManager::Instance(), nullptr) << "the older one does not take over again";
}

TEST_F(AudioManagerTest, AButtonClickSoundsOnlyWhileEffectsAreOnAndTheButtonIsInteractable) {
    AudioManager& audio = Boot();
    auto& button = *game.Find<engine::Button>("Canvas/Button");
    game.Click("Canvas/Button");
    EXPECT_EQ(game.Plays("sounds/right.wav"), 1);
    button.interactable = false;
    game.Click("Canvas/Button");
    // Enabled again, so that in the third click only the effects switch can be what keeps it
    // silent. The count then stays at 1 from the first click.
    button.interactable = true;
    audio.isSoundOn = false;
    game.Click("Canvas/Button");
    EXPECT_EQ(game.Plays("sounds/right.wav"), 1);
}

// Sound tables written by hand into a folder of their own.
class SoundTableTest : public ::testing::Test {
protected:
    // Each call overwrites the same file. The temporary stream closes at the end of its statement,
    // so the text is on disk before the loader opens it. Errors add up over calls until a test
    // clears them.
    std::vector<core::Sound> Read(const std::string& json) {
        const std::string path = folder.File("sounds.json");
        std::ofstream(path) << json;
        const auto previous =
            engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
                if (level == engine::LogLevel::Error) errors.emplace_back(line);
            });
        std::vector<core::Sound> table = AudioManager::LoadSoundTable(path);
        engine::Log::SetSink(previous);
        return table;
    }
    void SetUp() override { engine::AudioBackend::Install(recorder); }
    // Takes the recorder out again, so that it is not left installed for the tests that follow.
    void TearDown() override { engine::AudioBackend::Install(nullptr); }

    testing_support::TempDir folder;
    std::vector<std::string> errors;
    std::shared_ptr<engine::RecordingAudioBackend> recorder =
        std::make_shared<engine::RecordingAudioBackend>();
};

TEST_F(SoundTableTest, AnUnreadableTableIsReportedAndLeavesTheGameSilent) {
    // Four kinds of damage: JSON cut short, a list at the top level, a missing "sounds" key, and
    // "sounds" that is not a list. Each must give an empty table and exactly one error line.
    const char* damaged[] = {"{\"sounds\": [", "[]", "{\"sound\": []}", "{\"sounds\": 3}"};
    for (const char* json : damaged) {
        SCOPED_TRACE(json);
        errors.clear();
        EXPECT_TRUE(Read(json).empty());
        EXPECT_EQ(errors.size(), 1u);
    }
    errors.clear();
    // Loaded directly, since Read would first write a file; only the empty result is checked here.
    EXPECT_TRUE(AudioManager::LoadSoundTable(folder.File("missing.json")).empty());
}

TEST_F(SoundTableTest, ADamagedEntryKeepsItsPlaceSilentlyAndMissingFieldsTakeTheirDefaults) {
    // The first entry's volume has the wrong type, which costs it its clip but not its place, so
    // "Close" keeps index 1. The single error also shows that fields left out, as in the second
    // entry, are not reported.
    const auto table = Read(R"({"sounds": [
        {"name": "Tap", "clip": "sounds/tap.wav", "volume": "loud"},
        {"name": "Close", "clip": "sounds/close.wav"}
    ]})");
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].clip, nullptr);
    EXPECT_EQ(errors.size(), 1u);
    ASSERT_NE(table[1].clip, nullptr);
    EXPECT_EQ(table[1].clip->name(), "sounds/close.wav");
    EXPECT_FLOAT_EQ(table[1].volume, 0.75f);
    EXPECT_FLOAT_EQ(table[1].pitch, 1.0f);
    EXPECT_FALSE(table[1].loop);
}

}  // namespace
