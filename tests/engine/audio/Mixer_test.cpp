/*
 * Plays short hand-made clips through the mixer and compares the frames that come out, number by
 * number. Bytes makes the raw sample data, Samples describes it to the mixer, and Mix pulls a
 * given count of frames into a fresh buffer. Voices keep their position from one Mix call to the
 * next, so the order of calls within a test is part of what it checks.
 */
#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// 16-bit little-endian samples, as the mixer reads them.
std::vector<std::uint8_t> Bytes(const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> bytes;
    for (const std::int16_t s : samples) {
        bytes.push_back(static_cast<std::uint8_t>(s & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((s >> 8) & 0xFF));
    }
    return bytes;
}

// The result points into the caller's vector, which therefore has to outlive the playing. A frame
// is one 16-bit sample per channel: 8 bytes are 4 mono frames but 2 stereo ones.
engine::PcmSamples Samples(const std::vector<std::uint8_t>& bytes, int rate = 100,
                           int channels = 1) {
    return {.bytes = bytes.data(),
            .frames = bytes.size() / (2 * static_cast<std::size_t>(channels)),
            .channels = channels,
            .rate = rate};
}

std::vector<std::int16_t> Mix(engine::Mixer& mixer, std::size_t frames) {
    std::vector<std::int16_t> out(frames, 12345);  // overwritten whole, silence included
    mixer.Mix(out.data(), frames);
    return out;
}

using Out = std::vector<std::int16_t>;

class MixerTest : public ::testing::Test {
protected:
    // Voices 0 to 2 exist in these tests, so 3 is the first index out of range.
    MixerTest() { mixer.SetVoiceCount(3); }
    engine::Mixer mixer{100};
    const std::vector<std::uint8_t> ramp = Bytes({100, 200, 300, 400});
};

TEST_F(MixerTest, AClipPlaysOnceAtItsVolumeThenItsVoiceIsSilent) {
    mixer.Play(0, Samples(ramp), 0.5f, false);
    EXPECT_TRUE(mixer.IsSounding(0));
    EXPECT_EQ(Mix(mixer, 3), (Out{50, 100, 150}));
    EXPECT_TRUE(mixer.IsSounding(0));
    // One frame was left, 400 at half volume. The rest of the buffer is silence, and reaching the
    // end ends the voice.
    EXPECT_EQ(Mix(mixer, 3), (Out{200, 0, 0}));
    EXPECT_FALSE(mixer.IsSounding(0)) << "at the end of its clip";
}

TEST_F(MixerTest, ALoopingClipStartsOverWithoutAGap) {
    mixer.Play(1, Samples(ramp), 1.0f, true);
    EXPECT_EQ(Mix(mixer, 10), (Out{100, 200, 300, 400, 100, 200, 300, 400, 100, 200}));
    EXPECT_TRUE(mixer.IsSounding(1));
}

TEST_F(MixerTest, APausedVoiceIsSilentStillSoundingAndResumesWhereItWasAtItsNewVolume) {
    mixer.Play(0, Samples(ramp), 1.0f, false);
    EXPECT_EQ(Mix(mixer, 2), (Out{100, 200}));
    mixer.Pause(0);
    EXPECT_EQ(Mix(mixer, 2), (Out{0, 0}));
    EXPECT_TRUE(mixer.IsSounding(0)) << "paused, not ended";
    mixer.Resume(0, 0.5f);
    // Two frames were played before the pause, so it goes on with 300 and 400, halved, and then
    // ends. The silent frames mixed meanwhile did not move the position.
    EXPECT_EQ(Mix(mixer, 3), (Out{150, 200, 0}));
    mixer.Play(0, Samples(ramp), 1.0f, false);
    mixer.Stop(0);
    EXPECT_FALSE(mixer.IsSounding(0));
    EXPECT_EQ(Mix(mixer, 1), (Out{0}));
}

TEST_F(MixerTest, VoicesAddUpAndTheSumIsClippedRatherThanWrapped) {
    const std::vector<std::uint8_t> loud = Bytes({30000, -30000});
    mixer.Play(0, Samples(loud), 1.0f, false);
    mixer.Play(1, Samples(loud), 1.0f, false);
    mixer.Play(2, Samples(ramp), 1.0f, false);
    // 30000 + 30000 becomes 32767 and the negative pair -32768, even with 100 and 200 added by the
    // ramp. The third frame holds the ramp alone.
    EXPECT_EQ(Mix(mixer, 3), (Out{32767, -32768, 300}));
}

TEST_F(MixerTest, AClipAtAnotherRateIsResampledAndStereoIsHeardAsOne) {
    // Half the output rate: twice as many frames, the middle ones halfway between.
    mixer.Play(0, Samples(ramp, 50), 1.0f, false);
    // After the last sample the clip fades towards silence: halfway between 400 and 0 is 200.
    EXPECT_EQ(Mix(mixer, 9), (Out{100, 150, 200, 250, 300, 350, 400, 200, 0}));
    EXPECT_FALSE(mixer.IsSounding(0));
    const std::vector<std::uint8_t> stereo = Bytes({100, 300, -500, -100});
    mixer.Play(1, Samples(stereo, 100, 2), 1.0f, false);
    // The two channels are averaged: (100 + 300) / 2 is 200 and (-500 - 100) / 2 is -300.
    EXPECT_EQ(Mix(mixer, 3), (Out{200, -300, 0}));
}

TEST_F(MixerTest, FreeingSamplesStopsEveryVoiceThatReadsThem) {
    const std::vector<std::uint8_t> other = Bytes({7, 7});
    mixer.Play(0, Samples(ramp), 1.0f, true);
    mixer.Play(1, Samples(ramp), 1.0f, true);
    mixer.Play(2, Samples(other), 1.0f, true);
    // Voices are picked by the address of their bytes, so voice 2, reading another vector, plays
    // on.
    mixer.StopEvery(ramp.data());
    EXPECT_FALSE(mixer.IsSounding(0));
    EXPECT_FALSE(mixer.IsSounding(1));
    EXPECT_EQ(Mix(mixer, 2), (Out{7, 7}));
}

TEST_F(MixerTest, AVoiceBeyondTheOnesMadeOrEmptySamplesPlayNothing) {
    mixer.Play(3, Samples(ramp), 1.0f, false);
    EXPECT_FALSE(mixer.IsSounding(3));
    mixer.Play(0, engine::PcmSamples{}, 1.0f, true);
    EXPECT_FALSE(mixer.IsSounding(0));
    EXPECT_EQ(Mix(mixer, 1), (Out{0}));
}

}  // namespace
