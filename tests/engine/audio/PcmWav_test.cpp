/*
 * Builds small WAV files in memory and checks which ones the reader accepts and where it finds
 * their samples. Wav turns a WavShape into bytes, the table test varies one shape at a time, and
 * the last test cuts a good file at each shorter length.
 */
#include "engine/audio/PcmWav.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Lowest byte first, as WAV files store numbers: 22050 (0x5622) in 4 bytes is 22 56 00 00 in hex.
// Bits above the asked width are dropped.
void Put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}
void Put(std::vector<std::uint8_t>& out, const std::string& tag) {
    out.insert(out.end(), tag.begin(), tag.end());
}

// The default is a well-formed mono file of 4 frames, so a case names just what it changes. The
// data length is held twice so that a header can promise more than follows it.
struct WavShape {
    std::uint32_t encoding = 1, channels = 1, rate = 22050, bits = 16;
    std::uint32_t dataBytes = 8;     // as the header says
    std::uint32_t presentBytes = 8;  // as the file holds
    bool oddChunkFirst = false;      // a 3-byte chunk, padded to 4, before "fmt "
    bool dataBeforeFormat = false;
};

std::vector<std::uint8_t> Wav(const WavShape& shape) {
    std::vector<std::uint8_t> format, data, out;
    Put(format, "fmt ");
    Put(format, 16, 4);
    Put(format, shape.encoding, 2);
    Put(format, shape.channels, 2);
    Put(format, shape.rate, 4);
    Put(format, shape.rate * shape.channels * shape.bits / 8, 4);
    Put(format, shape.channels * shape.bits / 8, 2);
    Put(format, shape.bits, 2);
    Put(data, "data");
    Put(data, shape.dataBytes, 4);
    for (std::uint32_t i = 0; i < shape.presentBytes; ++i) data.push_back(0x10);
    Put(out, "RIFF");
    Put(out, 0, 4);  // readers do not trust it, nor does this one
    Put(out, "WAVE");
    if (shape.oddChunkFirst) {
        Put(out, "LIST");
        Put(out, 3, 4);
        Put(out, "abc");
        // The pad byte is not counted in the chunk's length of 3. A reader that skips just 3 bytes
        // would look for the next tag one byte too early.
        out.push_back(0);
    }
    const auto& first = shape.dataBeforeFormat ? data : format;
    const auto& second = shape.dataBeforeFormat ? format : data;
    out.insert(out.end(), first.begin(), first.end());
    out.insert(out.end(), second.begin(), second.end());
    return out;
}

struct Case {
    const char* what;
    WavShape shape;
    std::size_t frames;  // 0: refused
};

TEST(PcmWavTest, FindsTheSamplesOf16BitPcmInPlaceAndRefusesTheRest) {
    // Frames follow from the bytes present: 8 / 2 is 4 in mono, 8 / 4 is 2 in stereo, and the cut
    // file has 6 / 2, which is 3, whatever its header claims.
    const Case cases[] = {
        {"mono", {}, 4},
        {"stereo", {.channels = 2}, 2},
        {"after a padded chunk of odd length", {.oddChunkFirst = true}, 4},
        {"cut short by the end of the file", {.dataBytes = 1000, .presentBytes = 6}, 3},
        {"8-bit", {.bits = 8}, 0},
        {"floating point", {.encoding = 3, .bits = 32}, 0},
        {"six channels", {.channels = 6}, 0},
        {"no samples", {.dataBytes = 0, .presentBytes = 0}, 0},
        {"samples before their format", {.dataBeforeFormat = true}, 0},
    };
    for (const Case& c : cases) {
        const std::vector<std::uint8_t> wav = Wav(c.shape);
        const auto samples = engine::FindPcmWavSamples(wav.data(), wav.size());
        ASSERT_EQ(samples.has_value(), c.frames != 0) << c.what;
        if (!samples) continue;
        EXPECT_EQ(samples->frames, c.frames) << c.what;
        EXPECT_EQ(samples->channels, static_cast<int>(c.shape.channels)) << c.what;
        EXPECT_EQ(samples->rate, 22050) << c.what;
        // In the accepted shapes the data chunk comes last, so its samples start presentBytes
        // before the end of the file.
        EXPECT_EQ(samples->bytes, wav.data() + wav.size() - c.shape.presentBytes)
            << c.what << ": the samples are the data chunk's, in place";
    }
}

TEST(PcmWavTest, EveryCutOfAFileIsRefusedOrReadWithinIt) {
    const std::vector<std::uint8_t> wav = Wav({.oddChunkFirst = true});
    for (std::size_t size = 0; size < wav.size(); ++size) {
        // A copy of just the cut bytes, so that a read past the cut leaves the vector instead of
        // landing in the rest of the whole file.
        const std::vector<std::uint8_t> cut(wav.begin(), wav.begin() + static_cast<long>(size));
        const auto samples = engine::FindPcmWavSamples(cut.data(), cut.size());
        if (samples) {
            // The file is mono, hence 2 bytes a frame.
            EXPECT_LE(samples->bytes + samples->frames * 2, cut.data() + cut.size()) << size;
        }
    }
}

}  // namespace
