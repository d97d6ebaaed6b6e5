/*
 * Checks the timing of two kinds of fade by advancing the game's clock and reading the alpha of
 * their images. Every test starts from one screen that holds a clear backdrop and an opaque fade
 * image, with its first frame already run. The checks stop just before and right at the end of a
 * fade, so one that is too short or too long fails.
 */
#include <string>

#include "engine/ui/Image.h"
#include "support/UiScreen.h"
#include "ui/DarkBackgroundFader.h"
#include "ui/Fade.h"

namespace {

class FadesTest : public ui_testing::UiScreenTest {
protected:
    void SetUp() override {
        Load([](engine::GameObject& canvas) {
            engine::GameObject& backdrop = canvas.CreateChild("Backdrop");
            backdrop.rectTransform().Stretch();
            auto& image = backdrop.AddComponent<engine::Image>();
            image.color = {0, 0, 0, 0};
            image.raycastTarget = false;
            backdrop.AddComponent<ui::DarkBackgroundFader>();

            engine::GameObject& fade = canvas.CreateChild("Fade");
            fade.rectTransform().Stretch();
            fade.AddComponent<engine::Image>().color = {0, 0, 0, 255};
            fade.AddComponent<ui::Fade>();
        });
        // The components exist once Load has built the screen, so the pointers are taken after it.
        backdrop = &Get<engine::Image>("Canvas/Backdrop");
        fader = &Get<ui::DarkBackgroundFader>("Canvas/Backdrop");
        fadeImage = &Get<engine::Image>("Canvas/Fade");
        fade = &Get<ui::Fade>("Canvas/Fade");
    }
    engine::Image* backdrop = nullptr;
    ui::DarkBackgroundFader* fader = nullptr;
    engine::Image* fadeImage = nullptr;
    ui::Fade* fade = nullptr;
};

TEST_F(FadesTest, ABackdropCatchesTouchesAtOnceAndDimsToItsOpacityInSevenTenths) {
    fader->FadeBackground(true);
    EXPECT_TRUE(backdrop->raycastTarget);
    game.Advance(0.6f);
    EXPECT_LT(backdrop->color.a, 204);
    game.Advance(0.1f);
    EXPECT_EQ(backdrop->color.a, 204);  // 0.8 of full
}

TEST_F(FadesTest, AHidingBackdropLetsTouchesThroughAtOnceWhileItFadesToClear) {
    fader->FadeBackground(true);
    game.Advance(0.7f);
    fader->FadeBackground(false);
    EXPECT_FALSE(backdrop->raycastTarget) << "its panel has gone: the screen takes taps again";
    game.Advance(0.6f);
    EXPECT_GT(backdrop->color.a, 0);
    game.Advance(0.1f);
    EXPECT_EQ(backdrop->color.a, 0);
}

TEST_F(FadesTest, ABackdropShownAgainWhileHidingStaysShownAndKeepsCatchingTouches) {
    fader->FadeBackground(true);
    game.Advance(0.7f);
    fader->FadeBackground(false);
    // The hide is cut off 0.3 s into its 0.7 s. The full second that follows outlasts both its
    // remaining 0.4 s and the new 0.7 s fade, so an old hide still running to its end would show
    // in the checks.
    game.Advance(0.3f);
    fader->FadeBackground(true);
    game.Advance(1.0f);
    EXPECT_TRUE(backdrop->raycastTarget);
    EXPECT_EQ(backdrop->color.a, 204);
}

TEST_F(FadesTest, AScreenOpensByFadingItsImageToClearInThreeTenths) {
    // The first frame has run: the fade-out started in it.
    EXPECT_GT(fadeImage->color.a, 0);
    game.Advance(0.3f);
    EXPECT_EQ(fadeImage->color.a, 0);
}

TEST_F(FadesTest, LeavingFadesToOpaqueBeforeTheCallbackRuns) {
    // Lets the opening fade finish, so that the fade to opaque starts from a clear image.
    game.Advance(0.3f);
    int calls = 0;
    fade->FadeIn([&] { ++calls; });
    // At 0.2 s of the 0.3 s the callback must still be waiting.
    game.Advance(0.2f);
    EXPECT_EQ(calls, 0);
    game.Advance(0.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(fadeImage->color.a, 255);
    fade->FadeOut(nullptr);  // no callback is fine
    game.Advance(0.3f);
    EXPECT_EQ(fadeImage->color.a, 0);
}

}  // namespace
