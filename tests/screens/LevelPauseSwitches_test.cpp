/*
 * Checks that the pause panel's switches and the audio manager agree in both directions. The
 * switches take their state from the manager when the panel opens, and a click on the music switch
 * changes the manager and pauses the music at the audio backend.
 */
#include <gtest/gtest.h>

#include "core/AudioManager.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/Paths.h"
#include "support/LevelScreenFixture.h"
#include "ui/ToggleButton.h"

namespace level_testing {
namespace {

constexpr const char* MUSIC_SWITCH = "Canvas/PausePan/Card/Switches/MusicRow/Toggle";
constexpr const char* SOUND_SWITCH = "Canvas/PausePan/Card/Switches/SoundRow/Toggle";

TEST_F(LevelScreenTest, ThePausePanelsMusicSwitchPausesTheLevelMusicAndShowsTheSettingItOpensWith) {
    Start(1, 0, 0);
    core::AudioManager::Instance()->isSoundOn = false;  // changed elsewhere before the pause
    game.Click("Canvas/TopBar/PauseBtn");
    game.Advance(0.5f);
    EXPECT_FALSE(game.Find<ui::ToggleButton>(SOUND_SWITCH)->isToggleOn);
    ASSERT_TRUE(game.Find<ui::ToggleButton>(MUSIC_SWITCH)->isToggleOn);

    const std::string music = engine::Paths::Data("sounds/music.wav");
    // Counted just before the click, so pauses that came earlier don't matter; only the one more
    // that the click causes is checked.
    const int pausesBefore = game.audio().Count(engine::AudioCall::Kind::Pause, music);
    game.Click(MUSIC_SWITCH);
    // No time is advanced after the click, so the switch has to act at once.
    EXPECT_FALSE(core::AudioManager::Instance()->isMusicOn);
    EXPECT_EQ(game.audio().Count(engine::AudioCall::Kind::Pause, music), pausesBefore + 1);
}

}  // namespace
}  // namespace level_testing
