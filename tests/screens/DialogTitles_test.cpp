// The titles of the main menu's wheel and share dialogs at the largest text size, in both
// languages: drawn at the player's size like every dialog title, on a second line rather than
// shrunk when the close button leaves too little room, and clear of everything else on the card.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Prefs.h"
#include "engine/ui/ReadingAids.h"
#include "engine/ui/Text.h"
#include "support/CanvasRect.h"
#include "support/DailyWheel.h"
#include "support/FullTextSize.h"
#include "support/MenuGame.h"
#include "ui/ReadingOptions.h"

namespace {

struct TitleCase {
    const char* language;
    const char* dialog;
};

class DialogTitles : public menus_testing::MenuGameTest,
                     public ::testing::WithParamInterface<TitleCase> {
public:
    ~DialogTitles() override { engine::SetReadingAids({}); }

protected:
    // Boots at 150 % and brings the dialog in: the wheel offers itself at a first start, the
    // share dialog opens from the menu's button once connected.
    void OpenDialog() {
        engine::Prefs::SetInt(ui::TEXT_SIZE_KEY, 150);
        const bool share = std::string(GetParam().dialog) == "SharePanel";
        if (share) testing_support::WheelAlreadyOfferedToday();
        Boot(GetParam().language);
        if (share) {
            game.SetConnected(true);
            game.Click("Canvas/ShareButton");
        }
        game.Advance(2.0f);
    }
};

TEST_P(DialogTitles, KeepThePlayersTextSizeAndStayClearOfTheRestOfTheCard) {
    OpenDialog();
    const std::string card = std::string("Canvas/") + GetParam().dialog;
    ASSERT_EQ(game.FindObject(card)->rectTransform().localScale.x, 1.0f);
    const engine::GameObject& titleObject = *game.FindObject(card + "/Title");
    const auto& title = *titleObject.GetComponent<engine::Text>();
    ASSERT_FALSE(title.text.empty());
    testing_support::ExpectDrawnAtFullSize(title, 1.5f);
    const engine::Rect titleRect = testing_support::OnCanvas(titleObject);
    const engine::GameObject& cardObject = *titleObject.parent();
    for (std::size_t i = 0; i < cardObject.childCount(); ++i) {
        const engine::GameObject& other = cardObject.child(i);
        if (&other == &titleObject || !other.activeInHierarchy()) continue;
        EXPECT_FALSE(testing_support::Overlap(titleRect, testing_support::OnCanvas(other)))
            << other.name();
    }
}

INSTANTIATE_TEST_SUITE_P(WheelAndShare, DialogTitles,
                         ::testing::Values(TitleCase{"en", "WheelPanel"},
                                           TitleCase{"fr", "WheelPanel"},
                                           TitleCase{"en", "SharePanel"},
                                           TitleCase{"fr", "SharePanel"}),
                         [](const ::testing::TestParamInfo<TitleCase>& param) {
                             return std::string(param.param.dialog) + "_" + param.param.language;
                         });

}  // namespace
