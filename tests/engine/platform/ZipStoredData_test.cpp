/*
 * Checks the search for uncompressed entries in an archive held in memory. Archives are written to
 * a temporary file and read back as bytes; the search returns a map from entry name to offset and
 * size, and the first test uses those to cut the content out of the same bytes. A damaged archive
 * may yield fewer entries or wrong ones, but no range may reach past the end.
 */
#include "engine/platform/ZipStoredData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "support/TempDir.h"
#include "support/ZipFixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The bytes are returned by value, so they outlast the temporary folder.
Bytes Archive(const std::vector<testing_support::ZipFixtureEntry>& entries) {
    testing_support::TempDir dir;
    testing_support::WriteZipArchive(dir.File("data.zip"), entries);
    return *engine::Files::ReadAllBytes(dir.File("data.zip"));
}

TEST(ZipStoredData, FindsTheBytesOfEachStoredEntryAndNoneOfTheCompressedOnes) {
    const std::string font(3000, 'f'), music = "RIFF and some samples";
    const Bytes zip = Archive({{"assets/", "", false},
                               {"assets/fonts/face.ttf", font, false},
                               {"assets/lang_en.json", std::string(3000, 'j'), true},
                               {"assets/sounds/music.wav", music, false}});
    const auto stored = engine::FindZipStoredData(zip.data(), zip.size());
    ASSERT_EQ(stored.count("assets/lang_en.json"), 0u);
    for (const auto& [name, content] :
         {std::pair{"assets/fonts/face.ttf", font}, std::pair{"assets/sounds/music.wav", music}}) {
        ASSERT_EQ(stored.count(name), 1u) << name;
        const engine::ZipStoredRange range = stored.at(name);
        ASSERT_EQ(range.size, content.size()) << name;
        EXPECT_EQ(std::string(zip.begin() + static_cast<long>(range.offset),
                              zip.begin() + static_cast<long>(range.offset + range.size)),
                  content)
            << name;
    }
}

TEST(ZipStoredData, AnyCutOrDamageOfTheArchiveFindsNothingOutsideIt) {
    const Bytes zip = Archive({{"assets/a.txt", "stored", false}, {"assets/b.txt", "x", false}});
    // Every length from empty to whole is tried, so the cut falls at each place inside the headers
    // and the entries' data.
    for (std::size_t size = 0; size <= zip.size(); ++size) {
        // For 100 bytes the damaged places are 0, 50 and 75. Below 4 bytes the last equals the
        // size, which the check before the flip lets through undamaged.
        for (const std::size_t damaged : {std::size_t{0}, size / 2, size - size / 4}) {
            Bytes cut(zip.begin(), zip.begin() + static_cast<long>(size));
            if (damaged < cut.size()) cut[damaged] ^= 0xFF;
            for (const auto& [name, range] : engine::FindZipStoredData(cut.data(), cut.size()))
                EXPECT_LE(range.offset + range.size, cut.size()) << name << " at " << size;
        }
    }
    EXPECT_TRUE(engine::FindZipStoredData(nullptr, 0).empty());
}

}  // namespace
