// A toast never covers what it announces: the explanation bought during a level, the cards of
// the main menu after a language change; on the level screen every toast, in either language and
// at any text size, fits the smallest window at one font size, clear of the counter and the
// instruction.

#include <gtest/gtest.h>

#include <string>

#include "core/Localized.h"
#include "engine/platform/Locale.h"
#include "engine/ui/ReadingAids.h"
#include "engine/ui/TextFit.h"
#include "quiz/LevelHearts.h"
#include "ui/Toast.h"

#include "support/CanvasRect.h"
#include "support/LevelScreenFixture.h"
#include "support/MenuGame.h"

namespace {

using testing_support::OnCanvas;
using testing_support::Overlap;

using ToastOnTheLevel = level_testing::LevelScreenTest;

// Both objects are up at the same moment here, so the check is on what the player sees together.
// Overlap compares with strict inequalities, so two rectangles that merely share an edge count as
// clear.
TEST_F(ToastOnTheLevel, TheExplanationsToastStaysClearOfTheExplanation) {
    Start(0, 0, 0);
    game.Click("Canvas/HelpBar/ExplanationButton");
    game.Advance(0.6f);
    // Both must be up before they are measured: OnCanvas works at the current scale, so an object
    // still growing would give a rectangle smaller than the one the player ends up with.
    ASSERT_TRUE(Shown("Canvas/Toast"));
    ASSERT_TRUE(Shown("Canvas/ExplanationPan"));
    EXPECT_FALSE(Overlap(OnCanvas(*game.FindObject("Canvas/Toast")),
                         OnCanvas(*game.FindObject("Canvas/ExplanationPan"))));
}

struct ToastCase {
    const char* language;
    float textScale;
};

class ToastsOfTheLevel : public level_testing::LevelScreenTest,
                         public ::testing::WithParamInterface<ToastCase> {
protected:
    void SetUp() override { engine::Locale::Override(GetParam().language); }
    // Both settings are global and would carry over into the next test. Doing this in TearDown
    // covers a body that a failed assertion ended early.
    void TearDown() override {
        engine::SetReadingAids({});
        engine::Locale::Override("");
    }
};

TEST_P(ToastsOfTheLevel, FitTheSmallestWindowAtOneSizeClearOfTheCounterAndTheInstruction) {
    constexpr float SMALLEST_RASTER_SCALE = 0.5f;  // 360 px across the 720 units
    Start(0, 0, 0);
    engine::SetReadingAids({GetParam().textScale, false});  // the boot applied the stored size
    ui::Toast& toast = *ui::Toast::Instance();
    // The refusal of a heart, in the player's language.
    Tap(*game.FindObject("Canvas/HelpBar/HeartButton"));
    // The expected text goes through the same lookup as the toast, so this line alone would also
    // pass in the wrong language.
    EXPECT_EQ(toast.ToastDescription->text, core::Localized(quiz::LevelHearts::MAXIMUM_LIVES));
    // Pins the language itself: the French case must show exactly this wording and the English
    // case must not, which fails if the override had no effect.
    EXPECT_EQ(std::string(GetParam().language) == "fr",
              toast.ToastDescription->text == "Nombre maximum de vies");

    // Built only now because Localized answers in the language set for this case; the first three
    // texts are the same in both languages.
    const std::string messages[] = {
        "+ 15 s",
        "50 / 50",
        "Votes ...",
        core::Localized(quiz::LevelHearts::ENOUGH_LIVES),
        core::Localized(quiz::LevelHearts::MAXIMUM_LIVES),
        core::Localized("l_add"),
        core::Localized("skipped"),
        core::Localized("explanation"),
        core::Localized("draw_hint"),
        core::Localized("save_failed"),
        core::Localized("r_loading"),
        core::Localized("r_fail"),
    };
    const engine::Rect counter = OnCanvas(*game.FindObject("Canvas/Counter"));
    const engine::Rect instruction = OnCanvas(*game.FindObject("Canvas/Instruction"));
    const engine::Vec2 canvas = game.scene().canvasSize;
    for (const std::string& message : messages) {
        SCOPED_TRACE(message);
        toast.SetupAndShow("sprites/icons/heart.svg", message);
        game.Advance(0.4f);  // grown to full size
        // Measured after the growth, at full scale. Taken earlier, the rectangle would be smaller
        // and the limits below too easy to meet.
        const engine::Rect shown = OnCanvas(toast.gameObject());
        EXPECT_GE(shown.x, 0.0f);
        EXPECT_LE(shown.x + shown.width, canvas.x);
        EXPECT_GE(shown.y, 0.0f);
        EXPECT_LE(shown.y + shown.height, canvas.y);
        EXPECT_FALSE(Overlap(shown, counter));
        EXPECT_FALSE(Overlap(shown, instruction));
        const engine::Text& label = *toast.ToastDescription;
        const engine::Vec2 box = label.rectTransform().Size();
        const float drawn = label.DrawnFontSize(box, SMALLEST_RASTER_SCALE);
        // Equality means the label was not shrunk to fit: a label of size 40 at a text scale of
        // 1.5 has to be drawn at 60, whatever the message.
        EXPECT_FLOAT_EQ(drawn, label.fontSize * GetParam().textScale);
        // Keeping the size is not enough, since a long message could keep it and still spill out
        // of its box.
        EXPECT_TRUE(engine::TextFits(label, message, drawn, box, SMALLEST_RASTER_SCALE));
        // The same toast serves every message, so it is left to finish before the next one is
        // shown.
        game.Advance(1.0f);  // gone
    }
}

INSTANTIATE_TEST_SUITE_P(LanguagesAndTextSizes, ToastsOfTheLevel,
                         ::testing::Values(ToastCase{"en", 1.0f}, ToastCase{"fr", 1.0f},
                                           ToastCase{"en", 1.5f}, ToastCase{"fr", 1.5f}),
                         [](const auto& info) {
                             // Gives names such as en_100 and fr_150, which must be unique within
                             // the suite. Every scale above 1 gets the same ending, so adding
                             // another large size for a language needs an ending of its own.
                             return std::string(info.param.language) +
                                    (info.param.textScale > 1.0f ? "_150" : "_100");
                         });

using ToastOnTheMainMenu = menus_testing::MenuGameTest;

TEST_F(ToastOnTheMainMenu, TheLanguageToastStaysClearOfTheModeCards) {
    Boot();
    game.Click("Canvas/OptionsButton");
    game.Advance(0.4f);
    game.Click("Canvas/OptionsPanel/LanguageRow/Chooser/NextButton");
    game.Click("Canvas/OptionsPanel/CloseButton");
    // Long enough after the closing click for the toast to have grown, yet short enough that it is
    // still up.
    game.Advance(0.4f);
    const engine::GameObject& toast = *game.FindObject("Canvas/Toast");
    // Guards the loop below: a toast that is still small or already leaving could miss the cards
    // without proving anything.
    ASSERT_GT(toast.rectTransform().localScale.x, 0.9f);
    const engine::GameObject& modes = *game.FindObject("Canvas/Modes");
    // Each card is compared on its own, and the trace names the one a toast covers.
    for (std::size_t i = 0; i < modes.childCount(); ++i) {
        SCOPED_TRACE(modes.child(i).name());
        EXPECT_FALSE(Overlap(OnCanvas(toast), OnCanvas(modes.child(i))));
    }
}

}  // namespace
