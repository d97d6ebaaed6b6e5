/*
 * Runs audio sources in a game scene against the SDL backend, with WAV files written to a
 * temporary folder. A test installs a backend, makes sources through MakeSource and then checks
 * isPlaying after each step, while LogCapture counts what was reported. The backend and the log
 * sink are shared by the whole process, so both are put back when a test ends. The last two tests
 * change the driver before they create their backend, since the device is chosen there.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/platform/Log.h"
#include "support/GameHarness.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

using testing_support::GameHarness;
using testing_support::ScopedEnvironment;
using testing_support::TempDir;

namespace {

// Collects log lines for as long as it lives, then gives the former sink back. The sink holds a
// pointer to this object, so it must stay where it was made.
class LogCapture {
public:
    LogCapture()
        : previous(engine::Log::SetSink(
              [this](engine::LogLevel, std::string_view l) { lines.emplace_back(l); })) {}
    ~LogCapture() { engine::Log::SetSink(std::move(previous)); }
    // Has to be declared before previous: members are initialised in this order, and initialising
    // previous installs the sink that appends here.
    std::vector<std::string> lines;

private:
    engine::Log::Sink previous;
};

void WriteLittleEndian(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// Half a second of PCM at 22050 Hz: 16-bit mono unless told.
void WriteWav(const std::string& path, std::uint32_t channels = 1, std::uint32_t bits = 16) {
    const std::uint32_t rate = 22050, frames = rate / 2, frameBytes = channels * bits / 8;
    const std::uint32_t dataBytes = frames * frameBytes;
    std::ofstream out(path, std::ios::binary);
    out << "RIFF";
    // The RIFF length leaves out its own 8-byte header: 4 for "WAVE", 24 for the format chunk and
    // 8 for the data chunk's header make 36.
    WriteLittleEndian(out, 36 + dataBytes, 4);
    out << "WAVEfmt ";
    WriteLittleEndian(out, 16, 4);
    WriteLittleEndian(out, 1, 2);  // PCM
    WriteLittleEndian(out, channels, 2);
    WriteLittleEndian(out, rate, 4);
    WriteLittleEndian(out, rate * frameBytes, 4);
    WriteLittleEndian(out, frameBytes, 2);
    WriteLittleEndian(out, bits, 2);
    out << "data";
    WriteLittleEndian(out, dataBytes, 4);
    // A square wave of 25 frames high and 25 low, 441 Hz at this rate. 16-bit samples are signed,
    // so the levels are 8192 and -8192; 8-bit ones are unsigned around 0x80, so they are 64 above
    // and below it.
    const std::uint32_t high = bits == 16 ? 0x2000 : 0xC0, low = bits == 16 ? 0xE000 : 0x40;
    for (std::uint32_t i = 0; i < frames * channels; ++i)
        WriteLittleEndian(out, (i / channels % 50 < 25) ? high : low, static_cast<int>(bits / 8));
}

class SdlAudioBackendTest : public ::testing::Test {
protected:
    SdlAudioBackendTest() {
        WriteWav(data.File("tone.wav"));
        WriteWav(data.File("stereo8.wav"), 2, 8);
        std::ofstream(data.File("broken.wav")) << "RIFF, but nothing like a sound";
    }
    // Runs before the fixture's members are destroyed, so the backend is uninstalled while the
    // game and its folder still exist.
    void TearDown() override { engine::AudioBackend::Install(nullptr); }

    // The tests install their backend before they call this. The music flag picks the loader, and
    // so whether the clip is streamed or played as an effect.
    engine::AudioSource& MakeSource(const std::string& clip, bool music = false) {
        auto& source = game.scene().CreateObject(clip).AddComponent<engine::AudioSource>();
        source.clip = music ? engine::AudioClip::LoadMusic(clip) : engine::AudioClip::Load(clip);
        return source;
    }

    // Must come before game, which is built with this folder's path and is destroyed first.
    TempDir data;
    GameHarness game{{.registerGameScreens = false, .dataDir = data.path()}};
};

TEST_F(SdlAudioBackendTest, PlaysPausesAndStopsAWav) {
    engine::AudioBackend::Install(std::make_shared<engine::SdlAudioBackend>());
    auto& tone = MakeSource("tone.wav");
    ASSERT_TRUE(tone.clip->loaded());
    // The tone lasts half a second; looping keeps a slow run from reaching its end between two
    // checks.
    tone.loop = true;
    tone.Play();
    EXPECT_TRUE(tone.isPlaying());
    tone.Pause();
    EXPECT_FALSE(tone.isPlaying());
    tone.Play();
    EXPECT_TRUE(tone.isPlaying());
    tone.Stop();
    EXPECT_FALSE(tone.isPlaying());
}

TEST_F(SdlAudioBackendTest, MusicStreamsOneAtATimeBesideTheEffects) {
    engine::AudioBackend::Install(std::make_shared<engine::SdlAudioBackend>());
    auto& first = MakeSource("tone.wav", true);
    auto& second = MakeSource("tone.wav", true);
    auto& effect = MakeSource("tone.wav");
    ASSERT_TRUE(first.clip->loaded());
    first.loop = true;
    first.Play();
    effect.Play();
    EXPECT_TRUE(first.isPlaying());
    EXPECT_TRUE(effect.isPlaying()) << "an effect plays over the music";
    first.Pause();
    EXPECT_FALSE(first.isPlaying());
    first.Play();
    EXPECT_TRUE(first.isPlaying()) << "resumed";
    // Starting the second music stops the first without a call on it, while the effect is left
    // alone.
    second.Play();
    EXPECT_TRUE(second.isPlaying());
    EXPECT_FALSE(first.isPlaying()) << "the newer music took the stream";
    second.Stop();
    EXPECT_FALSE(second.isPlaying());
    EXPECT_TRUE(effect.isPlaying());
}

TEST_F(SdlAudioBackendTest, AMissingOrDamagedWavIsASilentClipReportedOncePerFile) {
    engine::AudioBackend::Install(std::make_shared<engine::SdlAudioBackend>());
    LogCapture log;
    // The first round loads the files as effects, the second as music. That makes four failed
    // loads but two log lines, because a file already reported is not reported again when loaded
    // the other way.
    for (int round = 0; round < 2; ++round) {
        for (const char* name : {"missing.wav", "broken.wav"}) {
            auto& source = MakeSource(name, round == 1);
            EXPECT_FALSE(source.clip->loaded()) << name;
            source.Play();
            EXPECT_FALSE(source.isPlaying()) << name;
        }
    }
    EXPECT_EQ(log.lines.size(), 2u) << "as effects, then as music";
}

TEST_F(SdlAudioBackendTest, AnEffectInAnotherFormatIsConvertedAndMusicMustBe16BitPcm) {
    engine::AudioBackend::Install(std::make_shared<engine::SdlAudioBackend>());
    LogCapture log;
    auto& effect = MakeSource("stereo8.wav");
    ASSERT_TRUE(effect.clip->loaded());
    effect.Play();
    EXPECT_TRUE(effect.isPlaying());
    auto& music = MakeSource("stereo8.wav", true);
    EXPECT_FALSE(music.clip->loaded()) << "music plays from its file as it is, unconverted";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("not a 16-bit PCM WAV file"), std::string::npos) << log.lines[0];
}

TEST_F(SdlAudioBackendTest, WithoutAnyWorkingDriverEverythingIsSilentAfterOneLogLine) {
    const ScopedEnvironment driver{{"SDL_AUDIODRIVER", "no-such-driver"}};
    // Installed before the backend is made, as its constructor already logs the failure.
    LogCapture log;
    // The argument names the driver to fall back on, so here both the first choice and the
    // fallback fail.
    auto backend = std::make_shared<engine::SdlAudioBackend>("no-such-driver-either");
    EXPECT_FALSE(backend->hasDevice());
    // A backend without a device can still be installed; calls on its sources do nothing and log
    // nothing more.
    engine::AudioBackend::Install(backend);
    auto& tone = MakeSource("tone.wav");
    tone.Play();
    tone.Pause();
    tone.Play();
    tone.Stop();
    EXPECT_FALSE(tone.isPlaying());
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(SdlAudioBackendTest, ADefaultDriverThatFailsFallsBackToTheDummyDriver) {
    const ScopedEnvironment driver{{"SDL_AUDIODRIVER", "no-such-driver"}};
    LogCapture log;
    auto backend = std::make_shared<engine::SdlAudioBackend>();
    // Falling back still counts as having a device, so sources report playing as usual. The one
    // log line is about the driver that failed.
    EXPECT_TRUE(backend->hasDevice());
    EXPECT_EQ(log.lines.size(), 1u);
    engine::AudioBackend::Install(backend);
    auto& tone = MakeSource("tone.wav");
    tone.Play();
    EXPECT_TRUE(tone.isPlaying());
}

}  // namespace
