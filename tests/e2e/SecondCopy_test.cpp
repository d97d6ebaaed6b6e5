// Two copies of the game on one save folder: the later one plays nothing, says why in its window
// and exits with status 1, leaving the first copy's files alone; once the first is killed, the
// system has released its lock and the next start plays.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "support/FixtureData.h"
#include "support/GameProcess.h"
#include "support/TempDir.h"

namespace {

using testing_support::E2eScript;
using testing_support::ExitStatus;
using testing_support::GameMessages;
using testing_support::SpawnScriptedGame;

TEST(SecondCopy, SaysInItsWindowThatTheFolderIsTakenExitsWithOneAndTouchesNoFile) {
    testing_support::TempDir saves, first, second, third;
    const pid_t running =
        SpawnScriptedGame(E2eScript("hold_save_folder.txt"), first.path(), saves.path());
    ASSERT_GT(running, 0);
    ASSERT_TRUE(testing_support::WaitForFile(running, first.File("running.png")))
        << GameMessages(first);
    // As a write of the running copy under way would leave it.
    const std::string unfinished = saves.File("Data.dat.tmp-Ab12Cd");
    fixtures::WriteFile(unfinished, "half a save");
    const std::string save = fixtures::ReadFile(saves.File("Data.dat"));

    const pid_t copy = SpawnScriptedGame(E2eScript("second_copy.txt"), second.path(), saves.path());
    ASSERT_GT(copy, 0);
    EXPECT_EQ(ExitStatus(copy), 1) << GameMessages(second);
    const std::string messages = GameMessages(second);
    EXPECT_NE(messages.find("already running"), std::string::npos) << messages;
    EXPECT_EQ(messages.find("expect-text"), std::string::npos) << "the window said otherwise";
    EXPECT_TRUE(std::filesystem::exists(second.File("busy.png")));
    EXPECT_TRUE(std::filesystem::exists(unfinished));
    EXPECT_EQ(fixtures::ReadFile(saves.File("Data.dat")), save);

    kill(running, SIGKILL);
    EXPECT_EQ(ExitStatus(running), -1);
    const pid_t next =
        SpawnScriptedGame(E2eScript("main_menu_reached.txt"), third.path(), saves.path());
    ASSERT_GT(next, 0);
    EXPECT_EQ(ExitStatus(next), 0) << GameMessages(third);
    EXPECT_FALSE(std::filesystem::exists(unfinished)) << "the copy holding the folder tidies up";
}

}  // namespace
