/*
 * Exercises Serializer against real files in a temporary folder: creating, saving, backing up,
 * loading and repairing the game state. The fixture builds a small catalogue, points engine::Paths
 * at its own folders and silences the log, so each test starts with no save. Tests then either go
 * through Serializer alone or plant raw or enciphered bytes at the save and backup paths and look
 * at what Load returns and what it leaves on disk. States are mostly compared through
 * core::ToSaveJson, which covers the whole saved state at once.
 */
#include "core/Serializer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/CatalogueReader.h"
#include "core/RiddleLimits.h"
#include "core/SaveJson.h"
#include "core/SaveShape.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Files.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "support/FixtureData.h"

namespace {

namespace fs = std::filesystem;
using core::GameData;
using core::Serializer;

// The shape has one inner list per category and one number per test, giving that test's levels:
// {2, 3} is a category of two tests with two and three levels. The fourth category's tests have no
// levels; their results are kept in arithmeticData instead.
class SerializerTest : public testing::Test {
public:
    explicit SerializerTest(
        const std::vector<std::vector<int>>& shape = {{2, 3}, {1, 1, 1}, {2}, {0, 0, 0, 0, 0}})
        : data(fixtures::Catalogue(shape)) {
        engine::Paths::Configure(data.path(), saves.path());
        catalogue = core::LoadCatalogue(data.File("catalogue.json"));
        // SetSink hands back the sink it replaces. It is kept so that the destructor can restore
        // it; otherwise later tests in the same process would stay silent.
        quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    }
    ~SerializerTest() override { engine::Log::SetSink(quiet); }

protected:
    std::string SavePath() const { return saves.File(Serializer::SAVE_FILE); }
    // The backup lies beside the save under the same name plus a suffix, so clearing the saves
    // folder removes both.
    std::string BackupPath() const { return SavePath() + Serializer::BACKUP_SUFFIX; }

    // Files set aside as unreadable, with their contents.
    std::vector<std::string> SetAsideContents() const {
        // The files are recognised by the damaged suffix anywhere in their name. Directory order
        // is unspecified, so a test expecting more than one file must sort the result.
        std::vector<std::string> contents;
        for (const auto& entry : fs::directory_iterator(saves.path()))
            if (entry.path().filename().string().find(engine::Files::DAMAGED_SUFFIX) !=
                std::string::npos)
                contents.push_back(fixtures::ReadFile(entry.path()));
        return contents;
    }

    // A complete new save that differs from another one only in its coins, so the coin count alone
    // tells which of several saves was loaded.
    GameData WithCoins(int coins) const {
        GameData state = core::CreateNewSave(catalogue);
        state.coins = coins;
        return state;
    }

    fixtures::DataDir data;
    testing_support::TempDir saves;
    core::Catalogue catalogue;
    engine::Log::Sink quiet;
};

TEST_F(SerializerTest, FirstLoadCreatesANewSaveShapedLikeTheCatalogue) {
    const GameData state = Serializer::Load(catalogue);

    ASSERT_EQ(state.categoryDataSavedList.size(), 4u);
    // The number of tests in each category of the default shape: two, three, one and five.
    const std::size_t tests[] = {2, 3, 1, 5};
    for (std::size_t c = 0; c < 4; ++c) {
        const auto& savedTests = state.categoryDataSavedList[c].testItemDataSavedList;
        ASSERT_EQ(savedTests.size(), tests[c]);
        for (const auto& test : savedTests)
            for (const auto& level : test.levelButtonDataList) {
                EXPECT_EQ(level.obtainedStars + level.speed + level.attention, 0);
                // Levels of the first two categories carry five explanation flags, all unset;
                // those of the third carry none.
                EXPECT_EQ(level.isExplained, std::vector<bool>(c < 2 ? 5 : 0, false))
                    << "category " << c;
            }
    }
    EXPECT_EQ(state.arithmeticData.size(), 5u);
    EXPECT_EQ(state.coins, 1000);
    EXPECT_EQ(state.lastSolvedRiddleIndex, -1);
    // Load has also written the new save to disk, not just returned it.
    EXPECT_EQ(fixtures::DecryptSave(SavePath()), core::ToSaveJson(state));
}

TEST_F(SerializerTest, ASaveKeepsThePreviousFileAsBackupAndAnUnchangedStateWritesNothing) {
    ASSERT_TRUE(Serializer::Save(WithCoins(10)));
    const std::string first = fixtures::ReadFile(SavePath());
    ASSERT_TRUE(Serializer::Save(WithCoins(20)));
    EXPECT_EQ(fixtures::ReadFile(BackupPath()), first);

    // The stamp shows whether the file was touched. Were an unchanged state written again, the
    // save with 20 coins would become its own backup and the one with 10 would be lost.
    const std::optional<engine::FileStamp> written = engine::Files::Stamp(SavePath());
    ASSERT_TRUE(Serializer::Save(WithCoins(20)));
    EXPECT_EQ(engine::Files::Stamp(SavePath()), written);
    EXPECT_EQ(fixtures::ReadFile(BackupPath()), first) << "nothing moved to the backup";

    // Nor does saving the state just loaded; a file changed by anyone else is written again.
    const GameData loaded = Serializer::Load(catalogue);
    EXPECT_EQ(loaded.coins, 20);
    ASSERT_TRUE(Serializer::Save(loaded));
    EXPECT_EQ(engine::Files::Stamp(SavePath()), written);
    // With the file gone, a state equal to the last one written must not be skipped, or the player
    // would be left with no save.
    fs::remove(SavePath());
    ASSERT_TRUE(Serializer::Save(loaded));
    EXPECT_EQ(Serializer::Load(catalogue).coins, 20);

    // The same state gives the same bytes.
    ASSERT_TRUE(Serializer::Save(WithCoins(10)));
    EXPECT_EQ(fixtures::ReadFile(SavePath()), first);
}

TEST_F(SerializerTest, AWriteThatFailsPartWayLeavesThePreviousStateLoadable) {
    ASSERT_TRUE(Serializer::Save(WithCoins(10)));
    {
        // Files may not grow past 64 bytes, so the next save fails like a full disk.
        rlimit saved{};
        getrlimit(RLIMIT_FSIZE, &saved);
        // By default SIGXFSZ ends the process when a write passes the limit. Ignoring it lets the
        // write return an error, which Save can then report.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit is lowered. An unprivileged process may raise that again up to the
        // hard limit, but could not undo a lowered hard limit.
        small.rlim_cur = 64;
        setrlimit(RLIMIT_FSIZE, &small);
        EXPECT_FALSE(Serializer::Save(WithCoins(20)));
        // The limit is lifted before the handler comes back, so no later write can meet the limit
        // with the default action in force. Both must be restored because they apply to the whole
        // process.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
    }
    EXPECT_EQ(Serializer::Load(catalogue).coins, 10);
    EXPECT_TRUE(SetAsideContents().empty());
}

TEST_F(SerializerTest, AnUnreadableFileIsKeptAsideAndTheBackupLoads) {
    // The bytes of a valid save with 10 coins serve as the backup in each case and as the source
    // of the damaged variants.
    const std::string good = [&] {
        Serializer::Save(WithCoins(10));
        return fixtures::ReadFile(SavePath());
    }();
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"noise", "not a save at all"},
        {"truncated to whole blocks", good.substr(0, 48)},
        {"truncated mid-block", good.substr(0, good.size() - 5)},
        {"one flipped byte",
         [&] {
             std::string damaged = good;
             // XOR with a nonzero value is certain to change the byte, whatever it was. The length
             // stays the same, so only the content can give the damage away.
             damaged[damaged.size() - 20] ^= 0x55;
             return damaged;
         }()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from an empty folder, so files set aside by the previous case are not
        // counted again.
        for (const auto& entry : fs::directory_iterator(saves.path())) fs::remove(entry.path());
        fixtures::WriteFile(BackupPath(), good);
        fixtures::WriteFile(SavePath(), c.bytes);

        EXPECT_EQ(Serializer::Load(catalogue).coins, 10);
        EXPECT_EQ(SetAsideContents(), std::vector<std::string>{c.bytes});
        // The damaged file is moved rather than copied, and loading from the backup does not write
        // a new save in its place. The good backup must also survive untouched, being the only
        // readable copy left.
        EXPECT_FALSE(fs::exists(SavePath()));
        EXPECT_EQ(fixtures::ReadFile(BackupPath()), good);
    }
}

// These files decipher properly, so the fault shows only when their text is read as a save state.
// With no backup to fall back on, Load starts a new save at the same path, and the foreign bytes
// must have been set aside first.
TEST_F(SerializerTest, AForeignFileWithNoBackupGivesANewSaveAndIsKept) {
    const struct {
        const char* name;
        std::string json;  // enciphered like a save
    } cases[] = {
        {"another game's JSON", R"(["high scores",1,2,3])"},
        {"plain text", "hello"},
        {"a save state cut short", R"({"coins":50,"categoryDataSavedList":[)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& entry : fs::directory_iterator(saves.path())) fs::remove(entry.path());
        fixtures::WriteEncryptedSave(SavePath(), c.json);
        const std::string foreign = fixtures::ReadFile(SavePath());

        const GameData state = Serializer::Load(catalogue);
        EXPECT_EQ(state.coins, 1000);
        EXPECT_EQ(fixtures::DecryptSave(SavePath()), core::ToSaveJson(state));
        EXPECT_EQ(SetAsideContents(), std::vector<std::string>{foreign});
    }
}

TEST_F(SerializerTest, BadFileAndBadBackupAreBothKept) {
    fixtures::WriteFile(SavePath(), "first");
    fixtures::WriteFile(BackupPath(), "second");
    EXPECT_EQ(Serializer::Load(catalogue).coins, 1000);
    // Sorted because the two files may be listed in either order.
    std::vector<std::string> kept = SetAsideContents();
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"first", "second"}));
}

TEST_F(SerializerTest, AnOlderSmallerSaveGrowsToTheCatalogueAndKeepsProgress) {
    // Written when category 0 had one test of one level without explanation flags, and before
    // categories 1 to 3 existed.
    fixtures::WriteEncryptedSave(
        SavePath(),
        R"({"coins":321,"langEn":false,"lastSolvedRiddleIndex":12,"iQTestSaveDataList":[{"IQ":110}],)"
        R"("categoryDataSavedList":[{"testItemDataSavedList":[{"levelButtonDataList":[)"
        R"({"obtainedStars":2,"speed":400,"attention":500,"isExplained":[true]}]}]}]})");
    const GameData state = Serializer::Load(catalogue);

    EXPECT_EQ(state.coins, 321);
    EXPECT_EQ(state.lastSolvedRiddleIndex, 12);
    // One IQ result was stored, and the missing second one is added.
    ASSERT_EQ(state.iQTestSaveDataList.size(), 2u);
    EXPECT_EQ(state.iQTestSaveDataList[0].IQ, 110);
    const GameData fresh = core::CreateNewSave(catalogue);
    ASSERT_EQ(state.categoryDataSavedList.size(), fresh.categoryDataSavedList.size());
    const auto& level =
        state.categoryDataSavedList[0].testItemDataSavedList[0].levelButtonDataList[0];
    EXPECT_EQ(level.obtainedStars, 2);
    EXPECT_EQ(level.speed, 400);
    EXPECT_EQ(level.attention, 500);
    // The stored flag stays first and the four missing ones are appended unset, so an explanation
    // already bought stays bought.
    EXPECT_EQ(level.isExplained, (std::vector<bool>{true, false, false, false, false}));
    // Apart from that one level, the grown save is a new save's shape.
    GameData expected = fresh;
    expected.coins = 321;
    expected.langEn = false;
    expected.lastSolvedRiddleIndex = 12;
    expected.iQTestSaveDataList[0].IQ = 110;
    // The level was checked field by field above, so it can be copied into the expected state. The
    // comparison below then shows that nothing else differs from a new save.
    expected.categoryDataSavedList[0].testItemDataSavedList[0].levelButtonDataList[0] = level;
    EXPECT_EQ(core::ToSaveJson(state), core::ToSaveJson(expected));
}

// The catalogue once the memory category came, fifth after the four there were before.
class MemorySaveTest : public SerializerTest {
protected:
    // Five categories; the last has three memory tests of ten levels each.
    MemorySaveTest() : SerializerTest({{2, 3}, {1, 1, 1}, {2}, {0, 0, 0, 0, 0}, {10, 10, 10}}) {}
};

TEST_F(MemorySaveTest, ASaveOfTheFourCategoriesGainsTheMemoryTestsAndKeepsEveryStar) {
    // pop_back below removes the memory category only if it is the last one, so its index must be
    // the catalogue's size less one.
    ASSERT_EQ(catalogue.size(), static_cast<std::size_t>(core::MEMORY_CATEGORY) + 1);
    core::Catalogue older = catalogue;
    older.pop_back();
    GameData played = core::CreateNewSave(older);
    // Progress is put at places other than the very first test, so that records shifted by the
    // growth would be noticed.
    played.categoryDataSavedList[1].testItemDataSavedList[1].levelButtonDataList[0].obtainedStars =
        3;
    played.categoryDataSavedList[0].testItemDataSavedList[1].levelButtonDataList[2].obtainedStars =
        2;
    played.arithmeticData[3].score = 40;
    ASSERT_TRUE(Serializer::Save(played));

    const GameData state = Serializer::Load(catalogue);
    EXPECT_EQ(state.categoryDataSavedList[1]
                  .testItemDataSavedList[1]
                  .levelButtonDataList[0]
                  .obtainedStars,
              3);
    EXPECT_EQ(state.categoryDataSavedList[0]
                  .testItemDataSavedList[1]
                  .levelButtonDataList[2]
                  .obtainedStars,
              2);
    EXPECT_EQ(state.arithmeticData[3].score, 40);
    ASSERT_EQ(state.categoryDataSavedList.size(), catalogue.size());
    const auto& memory = state.categoryDataSavedList[core::MEMORY_CATEGORY].testItemDataSavedList;
    ASSERT_EQ(memory.size(), 3u);
    for (const auto& test : memory) {
        ASSERT_EQ(test.levelButtonDataList.size(), 10u);
        // Memory questions are explained, so each level has a flag per question.
        EXPECT_EQ(test.levelButtonDataList[0].isExplained.size(), 5u);
    }
}

// The extra category has no counterpart in the catalogue, yet growing a save to the catalogue's
// shape must not trim it. A shorter catalogue therefore costs the player no progress.
TEST_F(SerializerTest, ASaveLargerThanTheCatalogueKeepsEveryRecord) {
    GameData bigger = WithCoins(5);
    bigger.categoryDataSavedList.emplace_back()
        .testItemDataSavedList.emplace_back()
        .levelButtonDataList.emplace_back()
        .obtainedStars = 3;
    ASSERT_TRUE(Serializer::Save(bigger));
    EXPECT_EQ(core::ToSaveJson(Serializer::Load(catalogue)), core::ToSaveJson(bigger));
}

// Checkpoints hand the writer only what changed; whatever their mix, each leaves the file holding
// the whole state byte for byte, and the state loads back.
TEST_F(SerializerTest, CheckpointsOfWhatChangedLeaveTheWholeStateInTheFile) {
    GameData state = Serializer::Load(catalogue);
    // Returns a reference looked up afresh on each call. Some steps append categories or levels,
    // which may move the elements and leave an earlier reference dangling.
    auto tests = [&state](std::size_t category) -> auto& {
        return state.categoryDataSavedList[category].testItemDataSavedList;
    };
    auto level = [&](std::size_t category, std::size_t test, std::size_t index) -> auto& {
        return tests(category)[test].levelButtonDataList[index];
    };
    using Place = core::TestPlace;
    // Each step changes the state and then names the tests it touched. An empty list means that
    // the checkpoint must pick up the change without being told, as with coins or an added level.
    const struct Step {
        const char* name;
        std::function<void()> change;
        std::vector<Place> named;
    } steps[] = {
        {"coins, flags, an IQ and an arithmetic score",
         [&] {
             state.coins = 77;
             state.langEn = !state.langEn;
             state.areIndicationsShown = true;
             state.lastSolvedRiddleIndex = 4;
             state.iQTestSaveDataList[1] = {.IQ = 120, .isExplained = true};
             state.arithmeticData[2].score = 36;
         },
         {}},
        {"a level's result",
         [&] {
             level(0, 1, 2).obtainedStars = 3;
             level(0, 1, 2).speed = 500;
             level(0, 1, 2).attention = 700;
         },
         {{0, 1}}},
        {"an explanation bought, the test named twice",
         [&] { level(0, 1, 0).isExplained[3] = true; },
         {{0, 1}, {0, 1}}},
        {"a level added to a test, unnamed",
         [&] { tests(2)[0].levelButtonDataList.emplace_back().obtainedStars = 2; },
         {}},
        {"a place outside the tree named", [&] { level(1, 2, 0).speed = 10; }, {{1, 2}, {7, 0}}},
        {"a category added, unnamed",
         [&] { state.categoryDataSavedList.emplace_back().testItemDataSavedList.resize(1); },
         {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        ASSERT_TRUE(Serializer::SaveInBackground(state, step.named));
        // Saving only queues the work, so the file may be read only once the writer has finished.
        engine::BackgroundWriter::WaitUntilWritten();
        EXPECT_EQ(fixtures::DecryptSave(SavePath()), core::ToSaveJson(state));
    }

    // Checkpoints back to back while the writer works: the file ends with the last state.
    for (int i = 0; i < 200; ++i) {
        // Odd rounds play test 0 of category 0, even rounds one of the three tests of category 1:
        // i = 2 gives {1, 2}, i = 3 gives {0, 0}. Consecutive checkpoints thus name different
        // tests, and a change lost between them would show in the final file.
        const Place place = i % 2 ? Place{0, 0} : Place{1, static_cast<std::size_t>(i % 3)};
        core::LevelButtonData& played = level(place.category, place.test, 0);
        played.speed = i;
        played.obtainedStars = i % 4;
        // Both categories have five flags per level, so i % 5 stays in range; i = 7 sets flag 2.
        if (i % 7 == 0) played.isExplained[static_cast<std::size_t>(i % 5)] = true;
        state.coins = 1000 + i;
        ASSERT_TRUE(Serializer::SaveInBackground(state, {&place, 1}));
    }
    engine::BackgroundWriter::WaitUntilWritten();
    EXPECT_EQ(fixtures::DecryptSave(SavePath()), core::ToSaveJson(state));

    // A change no checkpoint named reaches the file with the next whole save.
    level(0, 0, 1).attention = 600;
    // The values set in this test lie within the ranges Load clamps to, so the loaded state can be
    // compared with the original directly.
    ASSERT_TRUE(Serializer::Save(state));
    EXPECT_EQ(core::ToSaveJson(Serializer::Load(catalogue)), core::ToSaveJson(state));
}

// Values no play can produce are brought into range, so no sum built from them overflows.
TEST_F(SerializerTest, LoadedValuesAreClampedToWhatPlayCanProduce) {
    const struct {
        int stored;
        int stars, levelScore, arithmetic, coins;
    } cases[] = {
        {2147483647, 3, 900, 1'000'000, 1'000'000'000},
        {-2147483647 - 1, 0, 0, 0, 0},
        {99, 3, 99, 99, 99},
        {2, 2, 2, 2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        GameData stored = WithCoins(c.stored);
        auto& level =
            stored.categoryDataSavedList[0].testItemDataSavedList[0].levelButtonDataList[0];
        level.obtainedStars = level.speed = level.attention = c.stored;
        stored.arithmeticData[0].score = c.stored;
        ASSERT_TRUE(Serializer::Save(stored));
        const GameData loaded = Serializer::Load(catalogue);
        const auto& read =
            loaded.categoryDataSavedList[0].testItemDataSavedList[0].levelButtonDataList[0];
        EXPECT_EQ(read.obtainedStars, c.stars);
        EXPECT_EQ(read.speed, c.levelScore);
        EXPECT_EQ(read.attention, c.levelScore);
        EXPECT_EQ(loaded.arithmeticData[0].score, c.arithmetic);
        EXPECT_EQ(loaded.coins, c.coins);
    }
}

// A save edited by hand: the riddle reached and the IQ results come back within what play gives.
TEST_F(SerializerTest, ADamagedSavesRiddleAndIQValuesAreClampedOnLoad) {
    const struct {
        const char* riddle;
        int riddleLoaded;
        const char* iq;
        int iqLoaded;
    } cases[] = {
        {"2147483647", core::RIDDLE_COUNT - 1, "2147483647", core::MAX_IQ},
        {"-2147483648", -1, "-2147483648", 0},
        {"-1", -1, "161", core::MAX_IQ},
        {"12", 12, "100", 100},
    };
    // The cases edit the text of a new save, as someone with an editor would, and encipher it
    // again.
    const std::string fresh = core::ToSaveJson(core::CreateNewSave(catalogue));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.riddle);
        std::string json = fresh;
        for (const auto& [field, value] :
             {std::pair{std::string("\"lastSolvedRiddleIndex\":-1"), c.riddle},
              std::pair{std::string("\"IQ\":0"), c.iq}}) {
            // find stops at the first match, so only the first of the two IQ results is edited.
            // The replacement keeps the field up to its colon: "IQ":0 with the value 161 becomes
            // "IQ":161. The assertion catches a change of format that would leave the text
            // unedited.
            const std::size_t at = json.find(field);
            ASSERT_NE(at, std::string::npos) << field;
            json.replace(at, field.size(), field.substr(0, field.find(':') + 1) + value);
        }
        fixtures::WriteEncryptedSave(SavePath(), json);
        const GameData loaded = Serializer::Load(catalogue);
        EXPECT_EQ(loaded.lastSolvedRiddleIndex, c.riddleLoaded);
        EXPECT_EQ(loaded.iQTestSaveDataList[0].IQ, c.iqLoaded);
        EXPECT_EQ(loaded.iQTestSaveDataList[1].IQ, 0) << "the untouched result";
    }
}

TEST(Coins, AdditionsAndSpendingSaturate) {
    GameData state;
    // Adding 150 to the largest int would overflow, so the sum must be limited without first being
    // computed as an int. At the other end, 30 coins less 50 stop at 0 instead of going negative.
    state.coins = 2147483647;
    state.AddCoins(150);
    EXPECT_EQ(state.coins, core::MAX_COINS);
    state.coins = core::MAX_COINS - 10;
    state.AddCoins(200);
    EXPECT_EQ(state.coins, core::MAX_COINS);
    state.coins = 30;
    state.AddCoins(-50);
    EXPECT_EQ(state.coins, 0);
}

TEST_F(SerializerTest, AnEmptySaveIsExplainedInWordsAndANewSaveStarts) {
    fixtures::WriteFile(SavePath(), "");
    std::vector<std::string> errors;
    // Keeps error lines only, in the order logged. The message must tell a reader that the file is
    // empty, not name an internal such as cipherText.
    engine::Log::SetSink([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    EXPECT_EQ(Serializer::Load(catalogue).coins, 1000);
    // The collecting sink refers to the local errors list, so it is replaced before that list goes
    // out of scope.
    engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].find("is empty"), std::string::npos) << errors[0];
    EXPECT_EQ(errors[0].find("cipherText"), std::string::npos) << errors[0];
}

TEST_F(SerializerTest, TemporaryFilesOfAnInterruptedSaveAreRemovedAtStart) {
    ASSERT_TRUE(Serializer::Save(WithCoins(77)));
    for (const char* leftover : {"Data.dat.tmp-a1B2c3", "Data.dat.tmp-ZZZZZZ"})
        fixtures::WriteFile(saves.File(leftover), "half a save");
    // Ends like a temporary file but does not start with the save's name, so the cleanup must
    // leave it.
    fixtures::WriteFile(saves.File("other.tmp-123456"), "not ours");
    EXPECT_EQ(Serializer::Load(catalogue).coins, 77);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(saves.path()))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    // The whole listing is compared, which also rules out a set-aside file or a backup; the one
    // save made here had no previous file to keep.
    EXPECT_EQ(left, (std::vector<std::string>{"Data.dat", "other.tmp-123456"}));
}

class SerializerWithoutKeyTest : public SerializerTest {
protected:
    // The base constructor has already configured the paths with the usable settings, so the file
    // is replaced first and the paths are configured again afterwards.
    SerializerWithoutKeyTest() {
        fixtures::WriteFile(data.File("settings.json"),
                            R"({"saveKeyPhrase":"short","saveIV":"also short"})");
        engine::Paths::Configure(data.path(), saves.path());
    }
};

// Without a usable key, a good save cannot be told from a damaged one. Load must therefore return
// a new state without writing it or setting anything aside, and Save must refuse, so the progress
// is still there once the settings are right.
TEST_F(SerializerWithoutKeyTest, UnusableKeySettingsLeaveTheSaveFilesAlone) {
    fixtures::WriteFile(SavePath(), "a save under the real key");
    EXPECT_EQ(Serializer::Load(catalogue).coins, 1000);
    EXPECT_FALSE(Serializer::Save(WithCoins(3)));
    EXPECT_EQ(fixtures::ReadFile(SavePath()), "a save under the real key");
    EXPECT_TRUE(SetAsideContents().empty());
}

}  // namespace
