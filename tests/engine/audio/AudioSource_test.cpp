/*
 * Checks which calls an AudioSource makes on its backend, without playing a sound. The fixture
 * installs a recording backend, the tests drive sources through Play, Pause and Stop, and the
 * recorded calls are compared with what is expected. The installed backend is shared by the whole
 * process, so it is put in place before each test and removed after it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "support/GameHarness.h"

using engine::AudioCall;
using Kind = engine::AudioCall::Kind;
using testing_support::GameHarness;

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { engine::AudioBackend::Install(recorder); }
    void TearDown() override { engine::AudioBackend::Install(nullptr); }

    engine::AudioSource& MakeSource(const std::string& clip, float volume = 0.75f,
                                    bool loop = false) {
        auto& source = game.scene().CreateObject("Sound").AddComponent<engine::AudioSource>();
        source.clip = engine::AudioClip::Load(clip);
        source.volume = volume;
        source.loop = loop;
        return source;
    }
    // The recorder holds resolved paths, so expected clips have to go through the same lookup.
    static std::string File(const std::string& clip) { return engine::Paths::Data(clip); }

    GameHarness game{{.registerGameScreens = false}};
    std::shared_ptr<engine::RecordingAudioBackend> recorder =
        std::make_shared<engine::RecordingAudioBackend>();
};

TEST_F(AudioSourceTest, PlayAfterPauseCarriesOnAndPlayAfterStopStartsAgain) {
    auto& music = MakeSource("sounds/music.wav", 0.5f, true);
    music.Play();
    EXPECT_TRUE(music.isPlaying());
    music.Pause();
    EXPECT_FALSE(music.isPlaying());
    // The volume is changed during the pause, so the recorded Pause still carries 0.5 and the
    // Resume carries 0.25.
    music.volume = 0.25f;
    music.Play();
    music.Stop();
    EXPECT_FALSE(music.isPlaying());
    music.Play();

    // The same Play() is recorded as Resume after a pause but as Play after a stop.
    const std::string file = File("sounds/music.wav");
    const std::vector<AudioCall> expected{
        {Kind::Play, 0, file, 0.5f, true},    {Kind::Pause, 0, file, 0.5f, true},
        {Kind::Resume, 0, file, 0.25f, true}, {Kind::Stop, 0, file, 0.25f, true},
        {Kind::Play, 0, file, 0.25f, true},
    };
    EXPECT_EQ(recorder->calls(), expected);
}

TEST_F(AudioSourceTest, PauseOfASilentSourceIsIgnoredAndPlayWhileSoundingStartsOver) {
    auto& tap = MakeSource("sounds/tap.wav");
    tap.Pause();
    tap.Play();
    // The second Play, made while the clip sounds, is recorded as a new Play, hence the count of
    // 2.
    tap.Play();
    EXPECT_EQ(recorder->Count(Kind::Play, File("sounds/tap.wav")), 2);
    EXPECT_EQ(recorder->Count(Kind::Pause, File("sounds/tap.wav")), 0);
}

TEST_F(AudioSourceTest, AClipChangedDuringAPauseStartsFromItsBeginning) {
    auto& source = MakeSource("sounds/right.wav");
    source.Play();
    source.Pause();
    // A resume would carry on with the old clip, so the pause is forgotten once the clip differs.
    source.clip = engine::AudioClip::Load("sounds/wrong.wav");
    source.Play();
    EXPECT_EQ(recorder->calls().back().kind, Kind::Play);
    EXPECT_EQ(recorder->calls().back().clip, File("sounds/wrong.wav"));
}

TEST_F(AudioSourceTest, DeactivatingTheObjectSilencesItsSound) {
    auto& clock = MakeSource("sounds/clock.wav", 1.0f, true);
    clock.Play();
    clock.gameObject().SetActive(false);
    EXPECT_FALSE(clock.isPlaying());
    EXPECT_EQ(recorder->calls().back().kind, Kind::Stop);
}

TEST_F(AudioSourceTest, APitchOtherThanOneIsReportedOnceAndStillPlays) {
    std::vector<std::string> lines;
    auto previous = engine::Log::SetSink(
        [&](engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto& high = MakeSource("sounds/tap.wav");
    auto& low = MakeSource("sounds/wheel.wav");
    high.pitch = 1.5f;
    low.pitch = 0.5f;
    high.Play();
    low.Play();
    // The sink writes into a local vector, so the former one is restored before the checks.
    engine::Log::SetSink(std::move(previous));

    // Two sources with different pitches give one line between them: the report is made once, not
    // once per source.
    EXPECT_EQ(lines.size(), 1u);
    EXPECT_EQ(recorder->Count(Kind::Play, File("sounds/tap.wav")), 1);
    EXPECT_EQ(recorder->Count(Kind::Play, File("sounds/wheel.wav")), 1);
}

}  // namespace
