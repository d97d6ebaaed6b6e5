#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include <sys/wait.h>

#include "core/PlayHistory.h"
#include "core/Serializer.h"
#include "engine/platform/Json.h"
#include "engine/platform/Paths.h"
#include "support/FixtureData.h"
#include "support/IQTestFixture.h"
#include "support/RiddleFixture.h"
#include "support/TempDir.h"

namespace {

// What a run starts from besides the script: the game's data unless another folder is given, and
// a fresh save unless a saved state (JSON) is given.
struct RunSetup {
    std::string dataDir;
    std::string savedState;
    std::string* history = nullptr;  // receives the play history the run left, when given
};

// The one record of the play history the run left; a test failure when there is not one.
engine::JsonValue OnlyRecord(const std::string& history) {
    std::string error;
    const std::optional<engine::JsonValue> file = engine::Json::Parse(history, error);
    const engine::JsonValue* records = file ? engine::Json::Find(*file, "records") : nullptr;
    if (!records || !records->is_array() || records->size() != 1) {
        ADD_FAILURE() << "not one record in the play history: " << history << error;
        return engine::JsonValue::object();
    }
    return records->front();
}

// The one record of the history is of the mode and holds the listed whole fields.
void ExpectOnlyRecord(const std::string& history, const char* mode,
                      std::initializer_list<std::pair<const char*, int>> fields) {
    const engine::JsonValue record = OnlyRecord(history);
    EXPECT_EQ(engine::Json::GetString(record, "mode"), mode);
    for (auto [key, value] : fields) EXPECT_EQ(engine::Json::GetInt(record, key, -1), value) << key;
}

// The real executable plays a script of tests/e2e; the script's own checks decide. Returns the
// exit status, with the run's messages in `errors`.
int RunScript(const std::string& script, std::string& errors, const RunSetup& setup = {}) {
    testing_support::TempDir dir;
    if (!setup.savedState.empty()) {
        // Enciphered with the key of the game's settings, which are found through the paths.
        engine::Paths::Configure(TAVRIN_DATA_DIR, dir.path());
        fixtures::WriteEncryptedSave(dir.File(core::Serializer::SAVE_FILE), setup.savedState);
    }
    const std::string data = setup.dataDir.empty() ? "" : " --data-dir " + setup.dataDir;
    const std::string command = std::string("ASAN_OPTIONS=detect_leaks=0 ") + TAVRIN_EXECUTABLE +
                                " --headless --fixed-dt 0.0333 --lang en --seed 7 --save-dir " +
                                dir.path() + data + " --script " + TAVRIN_SOURCE_DIR +
                                "/tests/e2e/" + script + " 2>" + dir.File("stderr.txt");
    const int status = std::system(command.c_str());
    errors = fixtures::ReadFile(dir.File("stderr.txt"));
    if (setup.history) *setup.history = fixtures::ReadFile(dir.File(core::PlayHistory::FILE_NAME));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(MenusWalk, FromStartUpThroughTheMenusAndTheirPanelsToALockedLevel) {
    std::string errors;
    EXPECT_EQ(RunScript("menus_walk.txt", errors), 0) << errors;
}

TEST(MenusWalk, AWonLevelShowsItsStarsOnTheListsItReturnsTo) {
    std::string errors, history;
    EXPECT_EQ(RunScript("level_walk.txt", errors, {.history = &history}), 0) << errors;
    // Every answer right: full attention.
    ExpectOnlyRecord(history, "quiz",
                     {{"category", 0}, {"level", 0}, {"stars", 3}, {"score", 900}});
    EXPECT_GT(engine::Json::GetInt(OnlyRecord(history), "speed"), 0);
    EXPECT_GT(engine::Json::GetInt(OnlyRecord(history), "seconds"), 0);
}

TEST(MenusWalk, AnAdditionTestPlayedToItsEndPanelLeavesItsBestScoreOnTheTestsList) {
    std::string errors, history;
    EXPECT_EQ(RunScript("arithmetic_walk.txt", errors, {.history = &history}), 0) << errors;
    ExpectOnlyRecord(history, "arithmetic", {{"test", 0}, {"score", 24}});
}

TEST(MenusWalk, TheDrawingPadOpensOverALevelAndTheBackKeyLeavesIt) {
    std::string errors;
    EXPECT_EQ(RunScript("pad_walk.txt", errors), 0) << errors;
}

TEST(MenusWalk, AnIQTestSubmittedEarlyShowsItsResultsThenTheExplanationOfQuestionOne) {
    const fixtures::IQTestDataDir data;
    std::string errors, history;
    EXPECT_EQ(RunScript("iq_walk.txt", errors,
                        {data.path(),
                         R"({"coins":2500,"langEn":true,"lastSolvedRiddleIndex":-1,)"
                         R"("iQTestSaveDataList":[{"IQ":60,"isExplained":false}]})",
                         &history}),
              0)
        << errors;
    // A result below the best is kept in the history all the same.
    ExpectOnlyRecord(history, "iq_test", {{"test", 0}, {"score", 4}});
}

TEST(RiddlesWalk, TheFirstRiddleSolvedFromItsBoardLettersLeadsToTheSecond) {
    const fixtures::RiddleDataDir riddles;
    std::string errors, history;
    EXPECT_EQ(RunScript("riddles_walk.txt", errors, {riddles.path(), "", &history}), 0) << errors;
    ExpectOnlyRecord(history, "riddle", {{"level", 0}, {"score", 1}});
}

}  // namespace
