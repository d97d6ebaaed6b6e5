// The packaged sounds are exactly what the sound generator writes, and each is fit to play:
// mono 16-bit PCM, an effect short or a loop long enough, loud but never clipped, and silent
// where it starts and ends, or continuous across the seam when it loops.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

const std::string SOUNDS = std::string(TAVRIN_SOURCE_DIR) + "/data/sounds/";

// A file that cannot be opened gives an empty vector, which the tests catch with their checks for
// emptiness.
std::vector<std::uint8_t> ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads a little-endian number by starting at its highest byte: 44 AC 00 00 in hex becomes 0xAC44,
// which is 44100. Reading past the end throws, through at().
std::uint32_t Le(const std::vector<std::uint8_t>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b.at(at + i);
    return v;
}

// The zeros and the empty sample list are what ReadWav returns for data that is not a WAV file.
struct Pcm {
    std::uint32_t format = 0, channels = 0, rate = 0, bits = 0;
    std::vector<int> samples;
};

// Walks the RIFF chunks, so a file with extra chunks still reads.
Pcm ReadWav(const std::vector<std::uint8_t>& b) {
    Pcm pcm;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return pcm;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = Le(b, at + 4, 4);
        const std::size_t body = at + 8;
        if (!std::memcmp(b.data() + at, "fmt ", 4)) {
            pcm.format = Le(b, body, 2);
            pcm.channels = Le(b, body + 2, 2);
            pcm.rate = Le(b, body + 4, 4);
            pcm.bits = Le(b, body + 14, 2);
        } else if (!std::memcmp(b.data() + at, "data", 4)) {
            // Stops at the chunk's end or the file's end, whichever comes first, and drops an odd
            // last byte. The cast to 16 bits brings the sign back: 0xFFFF becomes -1.
            for (std::size_t i = body; i + 1 < body + size && i + 1 < b.size(); i += 2)
                pcm.samples.push_back(static_cast<std::int16_t>(Le(b, i, 2)));
        }
        // Chunks are padded to an even length, so a body of 5 bytes is stepped over as 6.
        at = body + size + (size & 1);
    }
    return pcm;
}

// The limits one packaged file must meet; both ends of each range are allowed.
struct SoundCase {
    const char* file;
    std::uint32_t rate;
    double minSeconds, maxSeconds;
    double minPeak, maxPeak;  // fractions of full scale
    bool loops;
};

// 10 to the power -1/20. With the lower limit of 0.88, an effect's peak must lie between 28835 and
// 29205 of 32767.
constexpr double DB_1 = 0.8913;  // -1 dBFS
// This is also the full list of files the generator must write, so a new sound needs a row here.
// The clock's equal limits demand exactly 44100 samples.
const SoundCase SOUND_SET[] = {
    {"tap.wav", 44100, 0.05, 1.2, 0.88, DB_1, false},
    {"close.wav", 44100, 0.05, 1.2, 0.88, DB_1, false},
    {"right.wav", 44100, 0.05, 1.2, 0.88, DB_1, false},
    {"wrong.wav", 44100, 0.05, 1.2, 0.88, DB_1, false},
    {"music.wav", 22050, 30.0, 60.0, 0.3, 0.71, true},
    {"coins.wav", 44100, 0.05, 1.2, 0.88, DB_1, false},
    {"end.wav", 44100, 0.05, 1.2, 0.88, DB_1, false},
    {"clock.wav", 44100, 1.0, 1.0, 0.88, DB_1, true},  // one tick a second
    {"letter.wav", 44100, 0.05, 1.2, 0.88, DB_1, false},
    {"wheel_stop.wav", 44100, 0.05, 1.2, 0.88, DB_1, false},
};

}  // namespace

TEST(SoundSet, GeneratorReproducesThePackagedFilesByteForByte) {
    testing_support::TempDir out;
    const std::string command =
        std::string("\"") + TAVRIN_SOUNDGEN + "\" \"" + out.path() + "\" > /dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    std::set<std::string> written;
    for (const auto& entry : std::filesystem::directory_iterator(out.path()))
        written.insert(entry.path().filename().string());
    std::set<std::string> expected;
    for (const SoundCase& c : SOUND_SET) expected.insert(c.file);
    // Comparing whole sets fails on a file too many as well as on one missing.
    EXPECT_EQ(written, expected);

    for (const std::string& name : written) {
        SCOPED_TRACE(name);
        const auto fresh = ReadBytes(out.File(name));
        const auto packaged = ReadBytes(SOUNDS + name);
        ASSERT_FALSE(fresh.empty());
        EXPECT_TRUE(fresh == packaged)
            << "data/sounds/" << name << " differs from the generator's output: regenerate it";
    }
}

TEST(SoundSet, EverySoundIsCleanMonoPcmOfItsLengthAndLevel) {
    for (const SoundCase& c : SOUND_SET) {
        SCOPED_TRACE(c.file);
        const Pcm pcm = ReadWav(ReadBytes(SOUNDS + c.file));
        // The checks below take the first and last sample, so there must be at least one.
        ASSERT_FALSE(pcm.samples.empty());
        EXPECT_EQ(pcm.format, 1u);
        EXPECT_EQ(pcm.channels, 1u);
        EXPECT_EQ(pcm.bits, 16u);
        EXPECT_EQ(pcm.rate, c.rate);

        // Samples divided by rate is the length only because there is one channel. The music at
        // 22050 Hz needs at least 661500 samples to reach 30 seconds.
        const double seconds = static_cast<double>(pcm.samples.size()) / pcm.rate;
        EXPECT_GE(seconds, c.minSeconds);
        EXPECT_LE(seconds, c.maxSeconds);

        int peak = 0, largestStep = 0;
        for (std::size_t i = 0; i < pcm.samples.size(); ++i) {
            peak = std::max(peak, std::abs(pcm.samples[i]));
            if (i > 0)
                largestStep = std::max(largestStep, std::abs(pcm.samples[i] - pcm.samples[i - 1]));
        }
        EXPECT_GE(peak, c.minPeak * 32767);
        EXPECT_LE(peak, c.maxPeak * 32767);

        const int first = pcm.samples.front(), last = pcm.samples.back();
        if (c.loops) {
            // The jump from the last sample back to the first is treated as one more step of the
            // wave. With a largest inner step of 900, an end at 300 and a start at -200 pass,
            // being 500 apart.
            EXPECT_LE(std::abs(last - first), largestStep) << "a jump at the loop's seam";
        } else {
            // 64 is about 0.2 % of full scale, so an effect may begin and end slightly off zero.
            EXPECT_LE(std::abs(first), 64) << "starts with a click";
            EXPECT_LE(std::abs(last), 64) << "ends with a click";
        }
    }
}
