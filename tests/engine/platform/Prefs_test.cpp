/*
 * Checks the key and value store behind Prefs through its file in a temporary save folder.
 * Prefs::Reset stands for a restart: it forgets what is in memory, so the next read loads the file
 * again. The store and the configured paths are static state, so the fixture points them to a
 * fresh folder before each test and resets the store afterwards.
 */
#include "engine/platform/Prefs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "support/TempDir.h"

namespace {

using engine::Prefs;

class PrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Paths::Configure("", saves.path());
        Prefs::Reset();
    }
    void TearDown() override { Prefs::Reset(); }

    std::string PrefsFile() const { return saves.File(Prefs::FILE_NAME); }

    // Matches on the bare file name but returns full paths, so that a test can read the contents
    // of what was set aside.
    std::vector<std::string> SetAsideFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(saves.path())) {
            const std::string name = entry.path().filename();
            if (name.starts_with("prefs.json.damaged-")) names.push_back(entry.path());
        }
        return names;
    }

    testing_support::TempDir saves;
};

TEST_F(PrefsTest, ValuesSurviveARestartAndMissingOrMistypedKeysGiveTheDefault) {
    Prefs::SetInt("Sound", 0);
    Prefs::SetString("PlayDate", "2026-12-23 14:05:09");
    Prefs::SetInt("rated", 1);
    Prefs::DeleteKey("rated");

    Prefs::Reset();  // as at the next start
    EXPECT_EQ(Prefs::GetInt("Sound", 1), 0);
    EXPECT_EQ(Prefs::GetString("PlayDate"), "2026-12-23 14:05:09");
    EXPECT_FALSE(Prefs::HasKey("rated"));
    EXPECT_EQ(Prefs::GetInt("rated", 7), 7);
    // A value of the other type counts as missing: the default comes back, without any conversion.
    EXPECT_EQ(Prefs::GetInt("PlayDate", 3), 3);  // a string is not an int
    EXPECT_EQ(Prefs::GetString("Sound", "none"), "none");
}

TEST_F(PrefsTest, FileIsReadableJsonWithSortedKeys) {
    Prefs::SetString("b", "x");
    Prefs::SetInt("a", -2);
    EXPECT_EQ(engine::Files::ReadAllText(PrefsFile()), "{\n  \"a\": -2,\n  \"b\": \"x\"\n}\n");
}

TEST_F(PrefsTest, DamagedFileIsSetAsideWholeAndTheStoreStartsEmpty) {
    const std::string damaged[] = {"{\"Sound\": 0,", "[1, 2]", "", "\xff\xfegarbage"};
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content);
        Prefs::Reset();
        // This removes the folder itself and not just its files. Configure has to run before the
        // next write, since writing into a missing folder fails.
        std::filesystem::remove_all(saves.path());
        engine::Paths::Configure("", saves.path());
        ASSERT_TRUE(engine::Files::WriteAllText(PrefsFile(), content));
        std::vector<std::string> errors;
        // The sink refers to the local errors list, so the previous sink must be back before this
        // round ends. That happens ahead of the first ASSERT after it, which could otherwise leave
        // the test with the sink still set.
        auto previous = engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
            if (level == engine::LogLevel::Error) errors.emplace_back(line);
        });

        // The file is loaded by this first read, so the damage is found and logged while the sink
        // is in place.
        EXPECT_EQ(Prefs::GetInt("Sound", 1), 1);
        engine::Log::SetSink(previous);

        const std::vector<std::string> aside = SetAsideFiles();
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(engine::Files::ReadAllText(aside[0]), content);
        EXPECT_EQ(errors.size(), 1u);
        Prefs::SetInt("Sound", 0);  // the store works again and writes a fresh file
        Prefs::Reset();
        EXPECT_EQ(Prefs::GetInt("Sound", 1), 0);
        // Still one: the fresh file loaded cleanly after the second Reset and was not set aside as
        // well.
        EXPECT_EQ(SetAsideFiles().size(), 1u);
    }
}

TEST_F(PrefsTest, EntriesOfOtherTypesAreIgnoredAndTheRestKept) {
    // Only "Sound" holds a type the store knows. 9999999999 is an integer but too large for an
    // int, so it is ignored like the fraction and the array. None of them makes the whole file
    // count as damaged.
    ASSERT_TRUE(engine::Files::WriteAllText(
        PrefsFile(), R"({"Sound": 0, "x": 1.5, "y": [1], "big": 9999999999})"));
    EXPECT_EQ(Prefs::GetInt("Sound", 1), 0);
    EXPECT_FALSE(Prefs::HasKey("x"));
    EXPECT_FALSE(Prefs::HasKey("big"));
    EXPECT_TRUE(SetAsideFiles().empty());
}

TEST_F(PrefsTest, AnotherSaveFolderHasItsOwnValues) {
    Prefs::SetInt("Music", 0);
    testing_support::TempDir other;
    engine::Paths::Configure("", other.path());
    // There is no Reset in between: the store has to notice the changed folder itself and not
    // answer from the values of the old one.
    EXPECT_EQ(Prefs::GetInt("Music", 1), 1);
    engine::Paths::Configure("", saves.path());
    EXPECT_EQ(Prefs::GetInt("Music", 1), 0);
}

}  // namespace
