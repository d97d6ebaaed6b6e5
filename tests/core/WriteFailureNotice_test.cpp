#include "core/WriteFailureNotice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/Serializer.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Log.h"
#include "support/GameHarness.h"

namespace {
namespace fs = std::filesystem;
using testing_support::GameHarness;

class SaveFailureNoticeTest : public testing::TestWithParam<const char*> {
protected:
    SaveFailureNoticeTest() {
        quiet = engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        engine::Locale::Override(GetParam());
        game.BootToMainMenu();
    }
    ~SaveFailureNoticeTest() override {
        engine::Locale::Override("");
        engine::Log::SetSink(quiet);
    }

    // The game going to the background: a checkpoint that saves.
    void Checkpoint() {
        game.app().SetPaused(true);
        game.app().SetPaused(false);
        game.Frames(2);
    }
    bool ToastShows() { return game.IsActive("Canvas/Toast") && Scale() > 0.0f; }
    float Scale() { return game.FindObject("Canvas/Toast")->rectTransform().localScale.x; }
    std::string SavePath() const { return game.saveDir() + "/" + core::Serializer::SAVE_FILE; }
    void BlockTheSave(bool blocked) {
        fs::remove_all(SavePath());
        if (blocked) fs::create_directories(SavePath() + "/in-the-way");
    }

    engine::Log::Sink quiet;
    GameHarness game;
};

TEST_P(SaveFailureNoticeTest, AFailedSaveIsToldOnceAndTheNextCheckpointTriesAgain) {
    const std::string expected = std::string(GetParam()) == "fr" ? "Progression non enregistrée"
                                                                 : "Progress could not be saved";
    BlockTheSave(true);
    Checkpoint();
    game.Advance(0.4f);
    EXPECT_TRUE(ToastShows());
    EXPECT_EQ(game.TextOf("Canvas/Toast/Text"), expected);
    game.Advance(2.0f);
    EXPECT_FALSE(ToastShows());

    // Still failing: tried again, but not told again.
    Checkpoint();
    game.Advance(0.4f);
    EXPECT_FALSE(ToastShows());

    // Once a save gets through, a new failure is news again.
    BlockTheSave(false);
    Checkpoint();
    EXPECT_TRUE(fs::is_regular_file(SavePath()));
    BlockTheSave(true);
    Checkpoint();
    game.Advance(0.4f);
    EXPECT_TRUE(ToastShows());
    BlockTheSave(false);
    Checkpoint();
}

INSTANTIATE_TEST_SUITE_P(Languages, SaveFailureNoticeTest, testing::Values("en", "fr"));

}  // namespace
