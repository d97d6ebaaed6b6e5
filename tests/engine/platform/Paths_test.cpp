/*
 * Checks where the save and preferences folders end up and how files left at a former place are
 * carried over. The fixture points HOME and the two XDG variables into a temporary folder; a test
 * then puts files at the former or new places, calls Configure and looks at the paths and the
 * disk. Configure does the moving as well as the choosing, so the files must be in place before
 * the call. The last test calls the mover directly, to reach a second file system.
 */
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/platform/FormerFolder.h"
#include "support/FixtureData.h"
#include "support/ScopedEnvironment.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::Paths;

// A home folder of its own, with the XDG base folders inside it.
class PerUserFolders : public ::testing::Test {
protected:
    // Runs before the members are destroyed, while the home folder and the variables still stand,
    // and replaces the paths the test configured.
    void TearDown() override { Paths::Configure("", home.File("unused")); }

    std::string Former(const std::string& name) const {
        return dataHome + "/Tavrin/Tavrin/" + name;
    }
    std::string Saved(const std::string& name) const { return dataHome + "/tavrin/" + name; }
    std::string Preferences(const std::string& name) const {
        return configHome + "/tavrin/" + name;
    }
    static void Put(const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(path).parent_path());
        fixtures::WriteFile(path, text);
    }

    testing_support::TempDir home;
    // Members are built in the order declared: the two strings need home, and env takes pointers
    // into the strings, so home, strings and env must stay in this order.
    std::string dataHome = home.File("data");
    std::string configHome = home.File("config");
    testing_support::ScopedEnvironment env{{"HOME", home.path().c_str()},
                                           {"XDG_DATA_HOME", dataHome.c_str()},
                                           {"XDG_CONFIG_HOME", configHome.c_str()}};
};

TEST_F(PerUserFolders, TheSaveGoesUnderDataHomeAndThePreferencesUnderConfigHomeUncreated) {
    Paths::Configure("", "", "Tavrin");
    EXPECT_EQ(Paths::PersistentPath(), dataHome + "/tavrin");
    EXPECT_EQ(Paths::PreferencesPath(), configHome + "/tavrin");
    // A start that ends before writing anything leaves no folder behind.
    EXPECT_FALSE(fs::exists(dataHome));
    EXPECT_FALSE(fs::exists(configHome));
}

TEST_F(PerUserFolders, UnsetEmptyOrRelativeBaseFoldersFallBackToTheHomeFolder) {
    // The cast gives the three values one type; a bare nullptr beside string literals would leave
    // the list's element type undeducible.
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/folder"}) {
        SCOPED_TRACE(value ? value : "(unset)");
        const testing_support::ScopedEnvironment unset{{"XDG_DATA_HOME", value},
                                                       {"XDG_CONFIG_HOME", value}};
        Paths::Configure("", "", "Tavrin");
        EXPECT_EQ(Paths::PersistentPath(), home.File(".local/share/tavrin"));
        EXPECT_EQ(Paths::PreferencesPath(), home.File(".config/tavrin"));
    }
}

TEST_F(PerUserFolders, AGivenSaveFolderHoldsEverythingAndNothingMoves) {
    Put(Former("Data.dat"), "save");
    Paths::Configure("", home.File("mine"), "Tavrin");
    EXPECT_EQ(Paths::PersistentPath(), home.File("mine"));
    EXPECT_EQ(Paths::PreferencesPath(), home.File("mine"));
    EXPECT_EQ(fixtures::ReadFile(Former("Data.dat")), "save");
}

TEST_F(PerUserFolders, FilesAtTheFormerPlaceMoveOnceAndTheFormerFolderGoes) {
    Put(Former("Data.dat"), "save");
    Put(Former("Data.dat.bak"), "backup");
    Put(Former("History.json"), "history");
    Put(Former("prefs.json"), "{\"Sound\": 0}");
    Paths::Configure("", "", "Tavrin");
    EXPECT_EQ(fixtures::ReadFile(Saved("Data.dat")), "save");
    EXPECT_EQ(fixtures::ReadFile(Saved("Data.dat.bak")), "backup");
    EXPECT_EQ(fixtures::ReadFile(Saved("History.json")), "history");
    EXPECT_EQ(fixtures::ReadFile(Preferences("prefs.json")), "{\"Sound\": 0}");
    // The outer of the two nested folders is checked, so both levels must have been removed.
    EXPECT_FALSE(fs::exists(dataHome + "/Tavrin"));

    Put(Saved("Data.dat"), "played since");
    Paths::Configure("", "", "Tavrin");
    EXPECT_EQ(fixtures::ReadFile(Saved("Data.dat")), "played since");
}

// Both places hold a save: the one in use stays, the older one is not lost either.
TEST_F(PerUserFolders, AFileWhoseNameIsTakenAtTheNewPlaceStaysAtTheFormerOne) {
    Put(Former("Data.dat"), "older");
    Put(Former("prefs.json"), "{\"Music\": 0}");
    Put(Former("History.json"), "history");
    Put(Saved("Data.dat"), "newer");
    Put(Preferences("prefs.json"), "{\"Music\": 1}");
    Paths::Configure("", "", "Tavrin");
    EXPECT_EQ(fixtures::ReadFile(Saved("Data.dat")), "newer");
    EXPECT_EQ(fixtures::ReadFile(Former("Data.dat")), "older");
    EXPECT_EQ(fixtures::ReadFile(Preferences("prefs.json")), "{\"Music\": 1}");
    EXPECT_EQ(fixtures::ReadFile(Former("prefs.json")), "{\"Music\": 0}");
    // One taken name does not hold up the rest: History.json was free at the new place, so it
    // moved.
    EXPECT_EQ(fixtures::ReadFile(Saved("History.json")), "history");
    EXPECT_FALSE(fs::exists(Former("History.json")));
}

// A move cut short leaves the same bytes at both places: the copy at the former place goes.
TEST_F(PerUserFolders, TheSameBytesAtBothPlacesAreKeptOnce) {
    Put(Former("Data.dat"), "same");
    Put(Saved("Data.dat"), "same");
    // Both linked names refer to one file. POSIX rename does nothing when source and target are
    // links to the same file, so a plain rename would leave the former name behind.
    fs::create_hard_link(Saved("Data.dat"), Saved("linked"));
    fs::create_hard_link(Saved("Data.dat"), Former("linked"));
    Paths::Configure("", "", "Tavrin");
    EXPECT_EQ(fixtures::ReadFile(Saved("Data.dat")), "same");
    EXPECT_EQ(fixtures::ReadFile(Saved("linked")), "same");
    EXPECT_FALSE(fs::exists(dataHome + "/Tavrin"));
}

// The preferences may live on another file system than the save: they are copied whole, then
// the original goes.
TEST_F(PerUserFolders, APreferencesFolderOnAnotherFileSystemGetsAWholeCopy) {
    // Reuses the temporary folder's name under /dev/shm, so the copy's folder is as distinct as
    // that one.
    const std::string other = "/dev/shm/" + fs::path(home.path()).filename().string();
    struct stat here {
    }, there{};
    // Equal device numbers mean one file system, where a rename would do and the copying would go
    // untested.
    if (::stat(home.path().c_str(), &here) != 0 || ::stat("/dev/shm", &there) != 0 ||
        here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system at /dev/shm";
    Put(Former("prefs.json"), "{\"Sound\": 1}");
    engine::FormerFolder::MoveFiles(dataHome + "/Tavrin/Tavrin", Saved(""), other);
    EXPECT_EQ(fixtures::ReadFile(other + "/prefs.json"), "{\"Sound\": 1}");
    EXPECT_FALSE(fs::exists(Former("prefs.json")));
    // This folder lies outside the temporary one, so it is removed by hand; with an error code
    // passed, a failed removal does not throw.
    std::error_code ec;
    fs::remove_all(other, ec);
}

}  // namespace
