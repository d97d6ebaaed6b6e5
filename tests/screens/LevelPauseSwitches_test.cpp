/*
 * Checks the music and sound switches on the level's pause panel: they show the settings in force
 * when it opens, turning the music off pauses the track, and their labels are drawn at one size.
 * Both tests start a level, open the panel with its button and give it half a second before
 * reading it. The label test also changes the language and the text size through static calls that
 * outlive the level, so it puts them back at its end.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/AudioManager.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/Locale.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/ReadingAids.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "support/FullTextSize.h"
#include "support/LevelScreenFixture.h"
#include "ui/ReadingOptions.h"
#include "ui/ToggleButton.h"

namespace level_testing {
namespace {

constexpr const char* MUSIC_SWITCH = "Canvas/PausePan/Card/Switches/MusicRow/Toggle";
constexpr const char* SOUND_SWITCH = "Canvas/PausePan/Card/Switches/SoundRow/Toggle";

TEST_F(LevelScreenTest, ThePausePanelsMusicSwitchPausesTheLevelMusicAndShowsTheSettingItOpensWith) {
    Start(1, 0, 0);
    // The setting is changed behind the panel's back, so the sound switch is right only if it is
    // read when the panel opens.
    core::AudioManager::Instance()->isSoundOn = false;  // changed elsewhere before the pause
    game.Click("Canvas/TopBar/PauseBtn");
    game.Advance(0.5f);
    EXPECT_FALSE(game.Find<ui::ToggleButton>(SOUND_SWITCH)->isToggleOn);
    ASSERT_TRUE(game.Find<ui::ToggleButton>(MUSIC_SWITCH)->isToggleOn);

    const std::string music = engine::Paths::Data("sounds/music.wav");
    // The count is taken after the panel has opened, so a pause of the track from before the click
    // is left out and the switch has to add exactly one.
    const int pausesBefore = game.audio().Count(engine::AudioCall::Kind::Pause, music);
    game.Click(MUSIC_SWITCH);
    EXPECT_FALSE(core::AudioManager::Instance()->isMusicOn);
    EXPECT_EQ(game.audio().Count(engine::AudioCall::Kind::Pause, music), pausesBefore + 1);
}

TEST_F(LevelScreenTest, ThePausePanelsSwitchLabelsAreDrawnAtOneSizeInBothLanguagesAndSizes) {
    for (const char* language : {"en", "fr"}) {
        for (const int size : {100, 150}) {
            SCOPED_TRACE(std::string(language) + " " + std::to_string(size));
            // Text size and language are set before the level starts, so its texts are built with
            // them.
            engine::Prefs::SetInt(ui::TEXT_SIZE_KEY, size);
            engine::Locale::Override(language);
            Start(1, 0, 0);
            game.Click("Canvas/TopBar/PauseBtn");
            game.Advance(0.5f);
            const auto& sound =
                *game.Find<engine::Text>("Canvas/PausePan/Card/Switches/SoundRow/Label");
            const auto& music =
                *game.Find<engine::Text>("Canvas/PausePan/Card/Switches/MusicRow/Label");
            // Different texts in boxes of the same size could each be fitted to a size of their
            // own. These two checks make sure that equal sizes below are not just the result of
            // equal texts.
            ASSERT_NE(sound.text, music.text);
            const engine::Vec2 box = sound.rectTransform().Size();
            ASSERT_EQ(music.rectTransform().Size(), box);
            // The drawn size is asked for at each raster scale, since the fit is worked out for a
            // given scale and could differ between the labels at just one of them.
            for (const float rasterScale : testing_support::RASTER_SCALES) {
                const float drawn = sound.DrawnFontSize(box, rasterScale);
                EXPECT_FLOAT_EQ(music.DrawnFontSize(box, rasterScale), drawn) << rasterScale;
                EXPECT_TRUE(engine::TextFits(sound, sound.text, drawn, box, rasterScale));
            }
        }
    }
    engine::Locale::Override("");
    engine::Prefs::DeleteKey(ui::TEXT_SIZE_KEY);
    engine::SetReadingAids({});
}

}  // namespace
}  // namespace level_testing
