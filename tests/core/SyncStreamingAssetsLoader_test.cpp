#include "core/SyncStreamingAssetsLoader.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Files.h"
#include "engine/platform/PackagedFiles.h"
#include "engine/platform/Paths.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"
#include "support/ZipFixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using core::SyncStreamingAssetsLoader;

const std::string LANG_EN = R"({"items":[{"key":"play","value":"Play"}]})";
const std::string DAMAGED = "stored as is, so the test can damage it";
const std::string HUGE_CONTENT = "claims to be larger than a data file may be";

Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Changes the case of the first letter of `marker` where it first occurs in the file.
void FlipFirstLetterOf(Bytes& bytes, const std::string& marker) {
    const auto at = std::search(bytes.begin(), bytes.end(), marker.begin(), marker.end());
    ASSERT_NE(at, bytes.end()) << marker;
    *at ^= 0x20;
}

// The archive of a packaged game: a folder entry, the data under "assets/", a file outside it,
// a damaged entry and one whose central directory records an uncompressed size above what a
// data file may be.
class SyncStreamingAssetsLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        testing_support::WriteZipArchive(path, {{"assets/", "", false},
                                                {"assets/lang_en.json", LANG_EN, true},
                                                {"assets/sprites/", "", false},
                                                {"assets/sprites/star.svg", "<svg/>", true},
                                                {"assets/empty.txt", "", true},
                                                {"assets/damaged.txt", DAMAGED, false},
                                                {"assets/huge.bin", HUGE_CONTENT, false},
                                                {"classes.dex", "dex", true}});
        Bytes bytes = *engine::Files::ReadAllBytes(path);
        FlipFirstLetterOf(bytes, DAMAGED);  // the stored data: its checksum no longer matches
        ASSERT_TRUE(engine::Files::WriteAllBytes(path, bytes));
        testing_support::ClaimUncompressedSize(path, "assets/huge.bin", 32u << 20);
    }

    testing_support::TempDir dir;
    std::string path = dir.File("tavrin-data.zip");
};

TEST_F(SyncStreamingAssetsLoaderTest, LoadsPackagedFilesByTheirPathInsideTheData) {
    SyncStreamingAssetsLoader loader(path);
    std::string error;
    ASSERT_TRUE(loader.Init(error)) << error;

    struct Case {
        const char* filePath;
        std::optional<Bytes> bytes;  // nothing: no result
        const char* errorPart;       // "": no error
    };
    const Case cases[] = {
        {"lang_en.json", BytesOf(LANG_EN), ""},
        {"LANG_EN.JSON", BytesOf(LANG_EN), ""},  // the case of the name is ignored
        {"Sprites/Star.SVG", BytesOf("<svg/>"), ""},
        {"empty.txt", Bytes{}, ""},
        {"sprites", std::nullopt, ""},  // folders are not packaged files
        {"sprites/", std::nullopt, ""},
        {"classes.dex", std::nullopt, ""},  // outside "assets/"
        {"../classes.dex", std::nullopt, ""},
        {"assets/lang_en.json", std::nullopt, ""},
        {"missing.json", std::nullopt, ""},
        {"", std::nullopt, ""},
        {"damaged.txt", std::nullopt, "assets/damaged.txt"},
        {"huge.bin", std::nullopt, "larger than"},
    };
    for (const Case& c : cases) {
        error = "left from before";
        EXPECT_EQ(loader.Load(c.filePath, error), c.bytes) << c.filePath;
        if (*c.errorPart) {
            EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.filePath << ": " << error;
        } else {
            EXPECT_EQ(error, "") << c.filePath;
        }
    }
    // A failed read leaves the archive usable: the entry's stream was closed.
    EXPECT_EQ(loader.Load("lang_en.json", error), BytesOf(LANG_EN)) << error;
}

TEST_F(SyncStreamingAssetsLoaderTest, InitIndexesTheArchiveOnceAndCloseEndsReading) {
    SyncStreamingAssetsLoader loader(path);
    std::string error;
    ASSERT_TRUE(loader.Init(error)) << error;
    // The index reflects the archive at Init: a rewritten file on disk changes nothing.
    testing_support::WriteZipArchive(path, {{"assets/other.json", "{}", true}});
    EXPECT_EQ(loader.Load("other.json", error), std::nullopt);
    EXPECT_EQ(loader.Load("lang_en.json", error), BytesOf(LANG_EN)) << error;

    loader.Close();
    EXPECT_EQ(loader.Load("lang_en.json", error), std::nullopt);
    EXPECT_NE(error, "");
    ASSERT_TRUE(loader.Init(error)) << error;  // opened again: the new archive
    EXPECT_EQ(loader.Load("other.json", error), BytesOf("{}")) << error;
    EXPECT_EQ(loader.Load("lang_en.json", error), std::nullopt);
}

TEST(SyncStreamingAssetsLoader, AMissingFileOrNotAnArchiveFailsToInit) {
    testing_support::TempDir dir;
    ASSERT_TRUE(engine::Files::WriteAllText(dir.File("notes.txt"), "not a zip archive"));
    for (const std::string& path : {dir.File("missing.zip"), dir.File("notes.txt")}) {
        SyncStreamingAssetsLoader loader(path);
        std::string error;
        EXPECT_FALSE(loader.Init(error)) << path;
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
}

// Mounted as the data, the archive answers the same packaged paths a data folder would; other
// paths still go to the disk.
TEST(SyncStreamingAssetsLoader, MountedDataArchiveServesPackagedPaths) {
    testing_support::TempDir dir;
    const std::string archive = dir.File("tavrin-data.zip");
    const std::string music = "RIFF, stored as is";
    testing_support::WriteZipArchive(archive, {{"assets/lang_en.json", LANG_EN, true},
                                               {"assets/sounds/music.wav", music, false}});
    ASSERT_TRUE(engine::Files::WriteAllText(dir.File("fixture.json"), "{}"));
    engine::Paths::Configure(archive, dir.File("save"));
    std::string error;
    ASSERT_TRUE(core::MountDataArchive(error)) << error;

    EXPECT_EQ(engine::PackagedFiles::ReadAllText(engine::Paths::Data("lang_en.json")), LANG_EN);
    // What a reader keeps is mapped from the archive when stored there, else read from it.
    for (const auto& [file, text] :
         {std::pair{"sounds/music.wav", music}, {"lang_en.json", LANG_EN}}) {
        const auto opened = engine::PackagedFiles::Open(engine::Paths::Data(file));
        ASSERT_TRUE(opened) << file;
        EXPECT_EQ(std::string(opened->data(), opened->data() + opened->size()), text) << file;
    }
    EXPECT_EQ(engine::PackagedFiles::ReadAllText(engine::Paths::Data("missing.json")),
              std::nullopt);
    EXPECT_EQ(engine::PackagedFiles::ReadAllText(dir.File("fixture.json")), "{}");

    engine::Paths::Configure(dir.path(), dir.File("save"));  // a folder: read from the disk
    ASSERT_TRUE(core::MountDataArchive(error)) << error;
    EXPECT_EQ(engine::PackagedFiles::ReadAllText(engine::Paths::Data("fixture.json")), "{}");

    ASSERT_TRUE(engine::Files::WriteAllText(archive, "damaged"));
    engine::Paths::Configure(archive, dir.File("save"));
    EXPECT_FALSE(core::MountDataArchive(error));
    engine::Paths::Configure(TAVRIN_DATA_DIR, dir.File("save"));
}

}  // namespace

namespace {

// The built game's data, as a folder and as the archive the install ships: the game boots to the
// same main menu from either, with its texts and its catalogue.
TEST(DataArchive, TheGameBootsToTheSameMainMenuFromTheArchiveAsFromTheFolder) {
    for (const char* data : {TAVRIN_DATA_DIR, TAVRIN_DATA_ARCHIVE}) {
        testing_support::GameHarness game({.dataDir = data});
        game.BootToMainMenu();
        EXPECT_EQ(game.TextOf("Canvas/Modes/PlayButton/Label"), "Play") << data;
        EXPECT_EQ(game.TextOf("Canvas/Header/Stars/Count"), "0/510") << data;
    }
    engine::PackagedFiles::Unmount();
}

}  // namespace
