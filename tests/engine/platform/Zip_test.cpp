/*
 * Checks opening an archive, listing its entries, reading them and mapping the uncompressed ones.
 * An entry is addressed by its index in archive order, which is what Read and Map take. Failures
 * come back as false or an empty optional, with Open and Read putting the reason in the caller's
 * error string. The fixture writes one archive mixing a folder, compressed, empty and stored
 * entries; the later tests build their own files to get false sizes or no archive at all.
 */
#include "engine/platform/Zip.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/platform/Files.h"
#include "support/TempDir.h"
#include "support/ZipFixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const std::string LANG_EN = R"({"play":"Play","shop":"Shop","coins":"Coins"})";
const std::string STORED = "stored as is, so the test can damage it";

class ZipTest : public ::testing::Test {
protected:
    // The order fixes the indexes the tests use: 0 the folder, 1 the compressed JSON, 2 the empty
    // file, 3 the stored text, 4 classes.dex.
    void SetUp() override {
        testing_support::WriteZipArchive(path, {{"assets/", "", false},
                                                {"assets/lang_en.json", LANG_EN, true},
                                                {"assets/empty.txt", "", true},
                                                {"assets/stored.txt", STORED, false},
                                                {"classes.dex", "dex", true}});
    }

    testing_support::TempDir dir;
    std::string path = dir.File("app.apk");
};

TEST_F(ZipTest, ListsEntriesInArchiveOrderWithIndexAndSize) {
    engine::Zip zip;
    std::string error;
    ASSERT_TRUE(zip.Open(path, error)) << error;
    const auto& entries = zip.entries();
    // Asserted before the loop, since names has five elements and a longer list would read past
    // it.
    ASSERT_EQ(entries.size(), 5u);
    const char* names[] = {"assets/", "assets/lang_en.json", "assets/empty.txt",
                           "assets/stored.txt", "classes.dex"};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(entries[i].name, names[i]);
        EXPECT_EQ(entries[i].index, static_cast<std::int64_t>(i));
    }
    EXPECT_EQ(entries[1].size, static_cast<std::int64_t>(LANG_EN.size()));
    EXPECT_EQ(entries[2].size, 0);
}

TEST_F(ZipTest, ReadsCompressedStoredAndEmptyEntriesByIndex) {
    engine::Zip zip;
    std::string error;
    ASSERT_TRUE(zip.Open(path, error)) << error;
    EXPECT_EQ(zip.Read(1, error), Bytes(LANG_EN.begin(), LANG_EN.end())) << error;
    EXPECT_EQ(zip.Read(2, error), Bytes{}) << error;
    EXPECT_EQ(zip.Read(3, error), Bytes(STORED.begin(), STORED.end())) << error;
}

TEST_F(ZipTest, UnknownIndexOrClosedArchiveGivesAnError) {
    engine::Zip zip;
    std::string error;
    EXPECT_FALSE(zip.Read(0, error));
    EXPECT_FALSE(error.empty());
    ASSERT_TRUE(zip.Open(path, error));
    // The archive has entries 0 to 4, so 5 is the first index past the end.
    for (std::int64_t bad : {-1, 5, 1000}) {
        // Cleared each time, or the message of an earlier failure would pass the check below.
        error.clear();
        EXPECT_FALSE(zip.Read(bad, error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    zip.Close();
    EXPECT_TRUE(zip.entries().empty());
    EXPECT_FALSE(zip.Read(1, error));
}

TEST_F(ZipTest, DamagedEntryDataIsAnErrorNotWrongBytes) {
    Bytes bytes = *engine::Files::ReadAllBytes(path);
    // The text can be found in the file as it is because the entry is uncompressed.
    const auto at = std::search(bytes.begin(), bytes.end(), STORED.begin(), STORED.end());
    ASSERT_NE(at, bytes.end());
    *at ^= 0x20;  // one letter changes case
    ASSERT_TRUE(engine::Files::WriteAllBytes(path, bytes));

    engine::Zip zip;
    std::string error;
    ASSERT_TRUE(zip.Open(path, error)) << error;
    // A ZIP entry carries a CRC-32 of its content, which the flipped bit no longer matches.
    EXPECT_FALSE(zip.Read(3, error));
    EXPECT_NE(error.find("assets/stored.txt"), std::string::npos) << error;
    EXPECT_EQ(zip.Read(1, error), Bytes(LANG_EN.begin(), LANG_EN.end()));  // the others still read
}

TEST_F(ZipTest, OnlyAnEntryStoredUncompressedIsMappedAndItHoldsWhatReadingGives) {
    engine::Zip zip;
    std::string error;
    ASSERT_TRUE(zip.Open(path, error)) << error;
    const std::optional<engine::FileBytes> stored = zip.Map(3);
    ASSERT_TRUE(stored);
    EXPECT_EQ(Bytes(stored->data(), stored->data() + stored->size()), *zip.Read(3, error));
    // 0 is the folder, 1, 2 and 4 were written compressed, and 5 and -1 are out of range.
    for (const std::int64_t other : {0, 1, 2, 4, 5, -1})
        EXPECT_FALSE(zip.Map(other)) << "entry " << other << " is read, not mapped";
    zip.Close();
    EXPECT_FALSE(zip.Map(3));
    EXPECT_EQ(Bytes(stored->data(), stored->data() + stored->size()),
              Bytes(STORED.begin(), STORED.end()))
        << "a mapping outlives the archive's closing";
}

TEST(Zip, AStoredEntryWhoseHeadersDisagreeIsReadRatherThanMapped) {
    testing_support::TempDir dir;
    const std::string path = dir.File("data.zip");
    testing_support::WriteZipArchive(path, {{"assets/music.wav", std::string(5000, 'm'), false}});
    // The claimed size becomes 4000 while 5000 bytes are stored; for an uncompressed entry the two
    // sizes have to be equal.
    testing_support::ClaimUncompressedSize(path, "assets/music.wav", 4000);
    engine::Zip zip;
    std::string error;
    ASSERT_TRUE(zip.Open(path, error)) << error;
    EXPECT_FALSE(zip.Map(0));
    EXPECT_FALSE(zip.Read(0, error)) << "and reading it finds the fault";
}

TEST(Zip, MissingFileOrNotAnArchiveFailsToOpen) {
    testing_support::TempDir dir;
    ASSERT_TRUE(engine::Files::WriteAllText(dir.File("notes.txt"), "not a zip archive at all"));
    for (const std::string& path : {dir.File("missing.apk"), dir.File("notes.txt")}) {
        engine::Zip zip;
        std::string error;
        EXPECT_FALSE(zip.Open(path, error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_FALSE(zip.isOpen());
    }
}

TEST(Zip, AnEntrysClaimedSizeIsCheckedAgainstWhatArrivesAndNeverAllocatedAhead) {
    const std::string text(1000, 'x');
    struct Case {
        std::uint32_t claimed;
        bool opens;
        const char* error;
    };
    // big.txt really holds 1000 bytes: a claim of 5000 ends short, and a claim of 10 is overrun.
    // The error column is a piece of the expected message.
    const Case cases[] = {
        {620'000'000, false, "more than"},  // a bomb: refused before anything is read
        {20'000'000, true, "larger than"},  // above what a data file may be
        {5000, true, "shorter than"},
        {10, true, "assets/big.txt"},  // the real data runs past the claim
    };
    for (const Case& c : cases) {
        testing_support::TempDir dir;
        const std::string path = dir.File("data.zip");
        testing_support::WriteZipArchive(
            path, {{"assets/big.txt", text, true}, {"assets/small.txt", "small", true}});
        testing_support::ClaimUncompressedSize(path, "assets/big.txt", c.claimed);
        engine::Zip zip;
        std::string error;
        ASSERT_EQ(zip.Open(path, error), c.opens) << c.claimed << ": " << error;
        if (c.opens) {
            EXPECT_FALSE(zip.Read(0, error)) << c.claimed;
            // The neighbour still reads, and this success must leave the error text alone: the
            // check below looks for the message of the failed Read(0).
            EXPECT_EQ(zip.Read(1, error), Bytes({'s', 'm', 'a', 'l', 'l'})) << error;
        }
        EXPECT_NE(error.find(c.error), std::string::npos) << c.claimed << ": " << error;
    }
}

}  // namespace
