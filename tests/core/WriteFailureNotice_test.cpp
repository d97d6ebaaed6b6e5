/*
 * Makes the game's writes fail on purpose and checks which message the player gets, and how often,
 * in English and in French. A write fails because a folder stands in the save's place, or because
 * a small tmpfs holding the files is full or read-only. Each play waits for the background writer
 * and runs a frame before the toast is read. Reading the toast also lets it run out, so a text
 * seen later belongs to a new one.
 */
#include "core/WriteFailureNotice.h"

#include <gtest/gtest.h>
#include <sys/mount.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/DataController.h"
#include "core/PlayHistory.h"
#include "core/Serializer.h"
#include "engine/platform/BackgroundWriter.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Log.h"
#include "support/FixtureData.h"
#include "support/GameHarness.h"

namespace {
namespace fs = std::filesystem;
using testing_support::GameHarness;

// A small tmpfs mounted over a fresh folder for the test's length (as root: permissions would
// not stop root's writes).
class Tmpfs {
public:
    explicit Tmpfs(const char* size) {
        mounted = mount("tmpfs", folder.path().c_str(), "tmpfs", 0, size) == 0;
    }
    Tmpfs(const Tmpfs&) = delete;
    Tmpfs& operator=(const Tmpfs&) = delete;
    ~Tmpfs() {
        // This runs before `folder` is destroyed, so the mount is off the path by then. MNT_DETACH
        // works even while a file on it is still open.
        if (mounted) umount2(folder.path().c_str(), MNT_DETACH);
    }
    bool Mounted() const { return mounted; }
    const std::string& path() const { return folder.path(); }
    bool RemountReadOnly() {
        return mount(nullptr, folder.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }
    // Fills the file system until only `bytesLeft` are free.
    void FillLeaving(std::uintmax_t bytesLeft) {
        // With 3 MiB available and 256 KiB to leave, the filler takes 2.75 MiB. The assertion
        // keeps the unsigned subtraction from wrapping, but a failure ends only this helper, not
        // the test.
        const std::uintmax_t available = fs::space(folder.path()).available;
        ASSERT_GT(available, bytesLeft);
        fixtures::WriteFile(folder.path() + "/filler", std::string(available - bytesLeft, 'x'));
    }
    void Empty() { fs::remove(folder.path() + "/filler"); }

private:
    testing_support::TempDir folder;
    bool mounted = false;
};

class WriteFailureNoticeTest : public testing::TestWithParam<const char*> {
public:
    WriteFailureNoticeTest() {
        // SetSink hands back the sink it replaces, which the destructor restores. The language is
        // set before any Boot, so the game starts in it.
        quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        engine::Locale::Override(GetParam());
    }
    ~WriteFailureNoticeTest() override {
        // The game goes first, while the language and the silent sink it ran with are still in
        // place.
        game.reset();
        engine::Locale::Override("");
        engine::Log::SetSink(quiet);
    }

protected:
    void Boot(const std::string& saveDir = "") {
        game = std::make_unique<GameHarness>(testing_support::HarnessOptions{.saveDir = saveDir});
        game->BootToMainMenu();
    }

    // The game going to the background: a checkpoint that saves.
    void Checkpoint() {
        game->app().SetPaused(true);
        game->app().SetPaused(false);
        game->Frames(2);
    }
    bool ToastShows() { return game->IsActive("Canvas/Toast") && Scale() > 0.0f; }
    float Scale() { return game->FindObject("Canvas/Toast")->rectTransform().localScale.x; }
    std::string SavePath() const { return game->saveDir() + "/" + core::Serializer::SAVE_FILE; }
    // A finished play as the game records it: the history record, then the checkpoint.
    void Play(int level) {
        // The level doubles as a marker: it goes into the history record and into the saved coins,
        // so a test can tell from either file which play reached the disk.
        core::PlayHistory::Record({.mode = core::PlayMode::Riddle, .level = level, .score = 1});
        core::DataController::Instance()->gameData.coins = level;
        core::DataController::SaveCheckpoint();
        // The writing is done in the background; once it is over, one frame gives the game a turn
        // to react to the outcome.
        engine::BackgroundWriter::WaitUntilWritten();
        game->Frames(1);
    }
    std::string Toast() {
        // The first wait lets the toast grow in and the second lets it vanish, so two calls do not
        // report the same toast. The result is empty when none shows.
        game->Advance(0.4f);
        std::string shown = ToastShows() ? game->TextOf("Canvas/Toast/Text") : "";
        game->Advance(2.0f);
        return shown;
    }
    std::string Expected(const char* en, const char* fr) const {
        return std::string(GetParam()) == "fr" ? fr : en;
    }
    void BlockTheSave(bool blocked) {
        // Whatever holds the path goes first, an earlier save included. A regular file cannot
        // replace a folder, and that holds for root too, which file permissions would not stop.
        fs::remove_all(SavePath());
        if (blocked) fs::create_directories(SavePath() + "/in-the-way");
    }

    engine::Log::Sink quiet;
    std::unique_ptr<GameHarness> game;
};

TEST_P(WriteFailureNoticeTest, AFailedSaveIsToldOnceAndTheNextCheckpointTriesAgain) {
    Boot();
    const std::string expected = std::string(GetParam()) == "fr" ? "Progression non enregistrée"
                                                                 : "Progress could not be saved";
    BlockTheSave(true);
    Checkpoint();
    game->Advance(0.4f);
    EXPECT_TRUE(ToastShows());
    EXPECT_EQ(game->TextOf("Canvas/Toast/Text"), expected);
    game->Advance(2.0f);
    EXPECT_FALSE(ToastShows());

    // Still failing: tried again, but not told again.
    Checkpoint();
    game->Advance(0.4f);
    EXPECT_FALSE(ToastShows());

    // Once a save gets through, a new failure is news again.
    BlockTheSave(false);
    Checkpoint();
    EXPECT_TRUE(fs::is_regular_file(SavePath()));
    BlockTheSave(true);
    Checkpoint();
    game->Advance(0.4f);
    EXPECT_TRUE(ToastShows());
    BlockTheSave(false);
    Checkpoint();
}

TEST_P(WriteFailureNoticeTest, ASaveThatFailsIsToldThoughTheHistoryBesideItIsWritten) {
    Boot();
    BlockTheSave(true);
    // Two plays before the toast is read: a history write that succeeds must not count as the save
    // having got through.
    Play(1);
    Play(2);
    EXPECT_EQ(Toast(), Expected("Progress could not be saved", "Progression non enregistrée"));
    EXPECT_NE(fixtures::ReadFile(game->saveDir() + "/" + core::PlayHistory::FILE_NAME)
                  .find("\"level\":2"),
              std::string::npos);
    BlockTheSave(false);
    Play(3);
}

TEST_P(WriteFailureNoticeTest, OnAFullDiskWhereTheSaveStillFitsOnlyTheHistoryIsToldOnce) {
    Tmpfs disk("size=4m");
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    // A full history, far larger than the save.
    std::string records;
    for (std::size_t i = 0; i < core::PlayHistory::MAX_RECORDS; ++i)
        records += std::string(i ? "," : "") +
                   R"({"at":"2026-12-01T12:00:00","mode":"quiz","category":0,"test":0,)"
                   R"("level":0,"stars":1,"speed":1,"score":1,"seconds":1})";
    fixtures::WriteFile(disk.path() + "/" + core::PlayHistory::FILE_NAME,
                        R"({"version":1,"days":[],"records":[)" + records + "]}");
    core::PlayHistory::Reset();
    Boot(disk.path());
    // Filled only after the start: the full history already lies on the disk, and rewriting it
    // needs more than the 256 KiB left, while the save needs less.
    disk.FillLeaving(std::uintmax_t{256} * 1024);

    Play(101);
    Play(102);
    EXPECT_EQ(Toast(),
              Expected("Play history could not be saved", "Historique de jeu non enregistré"));
    EXPECT_EQ(core::Serializer::Load(core::DataController::Instance()->tests).coins, 102)
        << "the save was written and kept";
    Play(103);
    EXPECT_EQ(Toast(), "") << "told once";

    // With room again, the next record writes the ones that were missing too.
    disk.Empty();
    Play(104);
    EXPECT_EQ(Toast(), "");
    const std::string history =
        fixtures::ReadFile(disk.path() + "/" + core::PlayHistory::FILE_NAME);
    for (const char* level : {"\"level\":101", "\"level\":102", "\"level\":103", "\"level\":104"})
        EXPECT_NE(history.find(level), std::string::npos) << level;
    // `disk` is unmounted at the end of this body, before the fixture's destructor runs, so the
    // game has to end here.
    game.reset();
    core::PlayHistory::Reset();
}

TEST_P(WriteFailureNoticeTest, OnAReadOnlyMountTheSaveIsToldAndPlayGoesOn) {
    Tmpfs disk("size=4m");
    if (!disk.Mounted()) GTEST_SKIP() << "mounting a tmpfs needs root";
    Boot(disk.path());
    ASSERT_TRUE(disk.RemountReadOnly());

    Play(201);
    Play(202);
    // Both writes fail here, and the one message shown is the save's.
    EXPECT_EQ(Toast(), Expected("Progress could not be saved", "Progression non enregistrée"));
    Play(203);
    EXPECT_EQ(Toast(), "") << "told once, for both files";
    EXPECT_EQ(core::PlayHistory::Records().back().level, 203) << "the history goes on in memory";
    game.reset();
    core::PlayHistory::Reset();
}

INSTANTIATE_TEST_SUITE_P(Languages, WriteFailureNoticeTest, testing::Values("en", "fr"));

}  // namespace
