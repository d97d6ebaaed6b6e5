/*
 * Buys each kind of help on the real level screen and checks what it costs, what it shows and what
 * it does to the level. Play sets up a balance, opens the screen and waits for the first question;
 * the tests then tap buttons and read the Help and LevelController instances of that screen
 * together with the save. Much of it turns on who holds the level: the shop, an open explanation,
 * the help pages and an answer being judged each stop play, and closing them must hand it back.
 * Other tests cover the explanation card's height, the drawn size of the prices and the paging of
 * the help.
 */
#include "quiz/Help.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/DataController.h"
#include "core/LocalizationManager.h"
#include "core/SelectedTest.h"
#include "economy/LevelShopPan.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/Paths.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ReadingAids.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/TextLayout.h"
#include "menus/SelectionManager.h"
#include "quiz/ExplanationBtn.h"
#include "quiz/ExplanationPan.h"
#include "quiz/IndicationsPan.h"
#include "quiz/LevelController.h"
#include "quiz/LevelHearts.h"
#include "support/LevelScreenFixture.h"
#include "ui/Toast.h"

namespace {

using quiz::Help;
using quiz::LevelController;

constexpr int LEVEL_SCREEN = 3;

// The real level screen, on the first level of the first test of a category, with a chosen
// balance; by default the help pages have been seen already.
class HelpTest : public level_testing::LevelScreenTest {
protected:
    // The save is changed after Boot and before the screen loads, so the screen starts with these
    // values. Each call boots again and picks up new instances, so pointers taken from an earlier
    // Play must not be used afterwards.
    void Play(int category, int coins, bool pagesSeen = true) {
        Boot();
        core::GameData& save = core::DataController::Instance()->gameData;
        save.coins = coins;
        save.areIndicationsShown = pagesSeen;
        save.areArithmeticIndicationsShown = pagesSeen;
        menus::SelectionManager::clickedCategoryIndex = category;
        menus::SelectionManager::clickedTestIndex = 0;
        menus::SelectionManager::clickedLevelButtonIndex = 0;
        game.LoadScreen(LEVEL_SCREEN);
        help = Help::Instance();
        level = LevelController::Instance();
        ASSERT_NE(help, nullptr);
        ASSERT_NE(level, nullptr);
        // The start screen counts down, then the first question comes.
        ASSERT_TRUE(
            game.AdvanceUntil([this] { return level->completeQuestionData != nullptr; }, 10.0f));
        // With the help pages still to come the level stays inactive until they are closed, so
        // waiting for it here would fail.
        if (pagesSeen) {
            ASSERT_TRUE(game.AdvanceUntil([this] { return level->IsLevelActive(); }, 1.0f));
            game.Advance(0.6f);  // the answers have grown in
        }
        // Forgets the sounds of the start, so that a test counts only those it causes itself.
        game.audio().Clear();
    }
    // Answers the question on screen correctly and waits for the next one.
    void AnswerRight() {
        // The index is copied before the tap, because the condition below compares it with the
        // moving one. It also asks for an active level, since the index alone does not show that
        // the next question can be answered.
        const int question = level->currentQuestionIndex;
        TapAnswer(true);
        ASSERT_TRUE(game.AdvanceUntil(
            [this, question] {
                return level->currentQuestionIndex == question + 1 && level->IsLevelActive();
            },
            2.0f));
        game.Advance(0.6f);
    }
    void Tap(engine::Button* button) { game.Click(button->gameObject().Path()); }
    void TapAnswer(bool right) { game.Click(Button(right)->gameObject()); }
    void CloseExplanation() {
        game.Click(help->explanationPan->gameObject().Path() + "/CloseButton");
    }
    int Coins() const { return core::DataController::Instance()->gameData.coins; }
    std::string Toast() const { return ui::Toast::Instance()->ToastDescription->text; }
    bool ShopOpen() const { return economy::LevelShopPan::Instance()->gameObject().activeSelf(); }
    static std::string Localized(const char* key) {
        return core::LocalizationManager::Instance()->LabelText(key);
    }

    // Both belong to the screen opened by the last Play and are set again by the next one.
    Help* help = nullptr;
    LevelController* level = nullptr;
};

TEST_F(HelpTest, EachOptionChargesItsPriceShowsItsToastAndDoesWhatItSays) {
    struct Case {
        const char* name;
        // A pointer to a member, because the table is built before any Help exists; each case
        // applies it to the instance its own Play has just created.
        engine::Button* Help::*button;
        int price;
        const char* toast;
        // True when the toast text is a localization key to be looked up, false when it is shown
        // as written.
        bool toastIsKey;
        bool disablesItsButton;
        std::function<bool(Help&, LevelController&)> effect;
    };
    const Case cases[] = {
        {"time", &Help::timeBtn, 90, "+ 15 s", false, true,
         [](Help& h, LevelController&) { return h.isTimeFrozen; }},
        {"fifty", &Help::fiftyBtn, 100, "50 / 50", false, true,
         [](Help&, LevelController& l) {
             // A removed answer is shrunk to nothing and stays in the list, so scales are counted
             // here and not objects. With four buttons, two would have to be gone.
             int gone = 0;
             for (const engine::GameObject* b : l.answerButtonObjects)
                 gone += b->rectTransform().localScale.x < 0.01f;
             return gone == static_cast<int>(l.answerButtonObjects.size()) / 2;
         }},
        {"vote", &Help::voteBtn, 150, "Votes ...", false, true,
         [](Help& h, LevelController&) { return h.vote; }},
        {"skip", &Help::skipBtn, 120, "skipped", true,
         false,  // the next question brings a fresh button
         [](Help&, LevelController& l) {
             // The skipped question counts as answered correctly, and the level moves on from
             // question 0 to 1.
             return l.currentQuestionIndex == 1 && l.correctAnswersCount == 1;
         }},
        {"explanation", &Help::expBtn, 200, "explanation", true, false,
         [](Help& h, LevelController&) { return h.explaining; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts over with 1000 coins, so the options cannot disturb one another and the
        // balance is simply 1000 less the price, for example 910 after time.
        Play(0, 1000);
        engine::Button* button = help->*c.button;
        Tap(button);
        game.Advance(0.5f);
        EXPECT_EQ(Coins(), 1000 - c.price);
        EXPECT_EQ(Toast(), c.toastIsKey ? Localized(c.toast) : std::string(c.toast));
        EXPECT_GE(game.Plays("sounds/tap.wav"), 1);
        if (c.disablesItsButton) {
            EXPECT_FALSE(button->interactable);
        }
        EXPECT_TRUE(c.effect(*help, *level));
        EXPECT_FALSE(ShopOpen());
    }
}

TEST_F(HelpTest, WithNinetyFiveCoinsOnlyTheTimeButtonWorksAndTooFewCoinsOpenTheShop) {
    // 95 lies between the price of time, 90, and the next one up, 100 for the fifty, so a price
    // compared wrongly would show at once.
    Play(0, 95);
    EXPECT_TRUE(help->timeBtn->interactable);
    EXPECT_FALSE(help->fiftyBtn->interactable);
    EXPECT_FALSE(help->voteBtn->interactable);
    EXPECT_FALSE(help->skipBtn->interactable);
    EXPECT_FALSE(help->expBtn->interactable);
    Tap(help->timeBtn);
    EXPECT_EQ(Coins(), 5);
    EXPECT_TRUE(help->isTimeFrozen);

    // The freeze ends after 15 s of play; the option can be bought again, but 5 coins do not pay.
    game.Advance(15.2f);
    EXPECT_FALSE(help->isTimeFrozen);
    // The button is live again although 5 coins cannot pay for it. That is needed: the tap must
    // reach the sale for the shop to open.
    ASSERT_TRUE(help->timeBtn->interactable);
    Tap(help->timeBtn);
    EXPECT_EQ(Coins(), 5);
    EXPECT_TRUE(ShopOpen());
    EXPECT_FALSE(level->IsLevelActive());
}

TEST_F(HelpTest, NoHelpIsSoldWhileAnAnswerIsBeingJudged) {
    Play(1, 1000);
    TapAnswer(true);  // the correction icon shows for 0.75 s, the level waits
    Tap(help->skipBtn);
    Tap(help->timeBtn);
    EXPECT_EQ(Coins(), 1000);
    game.Advance(1.0f);
    // A skip sold during the judging would have moved the level on as well, leaving the index at
    // 2.
    EXPECT_EQ(level->currentQuestionIndex, 1);  // one question further, not two
    EXPECT_EQ(level->correctAnswersCount, 1);
}

TEST_F(HelpTest, ARefusedHeartChargesNothing) {
    Play(0, 1000);
    Tap(help->heartBtn);  // every heart is showing
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(Toast(), "Maximum number of Lives");

    // A wrong answer costs a heart and still leads to the next question, which makes room for the
    // purchase that was refused above.
    TapAnswer(false);
    ASSERT_TRUE(game.AdvanceUntil(
        [this] { return level->currentQuestionIndex == 1 && level->IsLevelActive(); }, 2.0f));
    Tap(help->heartBtn);
    // The heart costs 110, so 1000 becomes 890 and the row is back to three.
    EXPECT_EQ(Coins(), 890);
    EXPECT_EQ(quiz::LevelHearts::Instance()->GetActiveHeartsCount(), 3);
    EXPECT_EQ(Toast(), Localized("l_add"));
}

TEST_F(HelpTest, ABoughtExplanationIsSavedShowsItsDotAndReopensForFreeInALaterPlay) {
    Play(0, 1000);
    // Two right answers lead to index 2, so the flag to look for is the third; the first must stay
    // unset.
    AnswerRight();
    AnswerRight();  // question 3
    Tap(help->expBtn);
    game.Advance(0.8f);
    const auto& flags = core::SelectedSavedTest()->levelButtonDataList[0].isExplained;
    // Must hold before the entries are read, as indexing past the end would be undefined.
    ASSERT_GT(flags.size(), 2u);
    EXPECT_TRUE(flags[2]);
    EXPECT_FALSE(flags[0]);
    EXPECT_EQ(Coins(), 800);
    // The dot stays in the scene and is shown or hidden by its scale: 1 when this question's
    // explanation has been bought, 0 otherwise.
    EXPECT_FLOAT_EQ(help->explanationBtn->dot->localScale.x, 1.0f);
    EXPECT_TRUE(help->explaining);
    // The explanation gives the answer away, so the other helps are greyed for this question.
    for (engine::Button* b : {help->skipBtn, help->voteBtn, help->fiftyBtn, help->timeBtn})
        EXPECT_FALSE(b->interactable);
    const std::string& shown = help->explanationPan->explanationText->text;
    EXPECT_FALSE(shown.empty());
    EXPECT_EQ(shown, help->explanationItem.explanationText);
    // The clock must stand still while the player reads: the same value is expected two seconds
    // later.
    const float timeLeft = level->timeRemaining;
    game.Advance(2.0f);
    EXPECT_FLOAT_EQ(level->timeRemaining, timeLeft);

    // A new start with the balance set back to 1000. The dot is hidden on question 1 and returns
    // on question 3, so the purchase is remembered for that question and not for the whole level.
    Play(0, 1000);
    EXPECT_FLOAT_EQ(help->explanationBtn->dot->localScale.x, 0.0f);
    AnswerRight();
    AnswerRight();
    game.Advance(0.4f);
    EXPECT_FLOAT_EQ(help->explanationBtn->dot->localScale.x, 1.0f);
    Tap(help->expBtn);
    // Still 1000: a bought explanation opens again without the price of 200.
    EXPECT_EQ(Coins(), 1000);
    EXPECT_TRUE(help->explaining);
}

TEST_F(HelpTest, TheExplanationCardIsAsTallAsItsTextUpToItsLargestHeight) {
    Play(0, 1000);
    Tap(help->expBtn);
    game.Advance(0.8f);
    quiz::ExplanationPan& pan = *help->explanationPan;
    const engine::RectTransform& card = pan.gameObject().rectTransform();
    const engine::Text& text = *pan.explanationText;
    EXPECT_GE(card.sizeDelta.y, pan.smallestHeight);
    EXPECT_LT(card.sizeDelta.y, pan.largestHeight) << "a short explanation leaves no empty card";
    // The text is laid out again on its own, at the label's width and font size, to measure the
    // height it really needs; the card's height alone would not show a line running over.
    engine::TextLayout layout;
    const engine::Vec2 room = text.gameObject().rectTransform().Size();
    engine::LayOutText(text.text, text.richText, {text.bold, static_cast<int>(text.fontSize)},
                       room.x, layout);
    EXPECT_LE(layout.Height(), room.y) << "every line above the close button";

    std::string longText;
    // Forty copies of a 43-character sentence make 1720 characters, far more than the card can
    // hold, so its height must stop exactly at the largest one.
    for (int i = 0; i < 40; ++i) longText += "Each brick is the sum of the two under it. ";
    pan.OpenPan({0, longText});
    EXPECT_FLOAT_EQ(card.sizeDelta.y, pan.largestHeight);
}

TEST_F(HelpTest, ThePricesAreDrawnAtOneSizeThatFitsEachAtEveryTextSize) {
    Play(0, 1000);
    // Checks the smallest and the largest text size on offer.
    for (const float textScale : {1.0f, 1.5f}) {
        // This setting is global, not part of the screen, which is why it is put back at the end
        // of the test.
        engine::SetReadingAids({textScale, false});
        // Both figures come from a canvas 720 units wide: 720 times 0.5 is 360 pixels and 720
        // times 0.625 is 450.
        for (const float rasterScale : {0.5f, 0.625f}) {  // 360 and 450 pixels across
            SCOPED_TRACE(std::to_string(textScale) + " at " + std::to_string(rasterScale));
            std::vector<float> drawn;
            for (const char* button : {"TimeButton", "FiftyButton", "VoteButton", "SkipButton",
                                       "HeartButton", "ExplanationButton"}) {
                const auto* price =
                    game.FindObject(std::string("Canvas/HelpBar/") + button + "/Price")
                        ->GetComponent<engine::Text>();
                const engine::Vec2 box = price->rectTransform().Size();
                drawn.push_back(price->DrawnFontSize(box, rasterScale));
                // Each price is tried at the size it is drawn at, not at its nominal size, so a
                // shared size that is too big for the widest price fails here.
                EXPECT_TRUE(engine::TextFits(*price, price->text, drawn.back(), box, rasterScale))
                    << button;
            }
            // Counts how many sizes equal the first; all six must, or a short price such as 90
            // would look bigger than 200.
            EXPECT_EQ(std::count(drawn.begin(), drawn.end(), drawn.front()),
                      static_cast<std::ptrdiff_t>(drawn.size()))
                << "90 is drawn at " << drawn.front() << ", 200 at " << drawn.back();
        }
    }
    engine::SetReadingAids({});
}

TEST_F(HelpTest, AFreezeThatEndsDuringAnExplanationDoesNotSellTimeAgain) {
    Play(0, 1000);
    Tap(help->timeBtn);
    game.Advance(5.0f);
    Tap(help->expBtn);
    game.Advance(0.8f);
    CloseExplanation();
    // The freeze lasts 15 s. The 5 s before the explanation and these 11 s make 16, so it has run
    // out whether or not the time spent reading counts.
    game.Advance(11.0f);
    EXPECT_FALSE(help->isTimeFrozen);
    // The end of a freeze normally makes the button live again; after an explanation it has to
    // stay grey for the rest of the question.
    EXPECT_FALSE(help->timeBtn->interactable);
    // The greyed button stops a tap; the sale itself must refuse as well, whatever reaches it.
    help->OnTimeBtnClick();
    // One freeze at 90 and one explanation at 200 leave 710; a second sale would leave 620.
    EXPECT_EQ(Coins(), 1000 - 90 - 200);
}

TEST_F(HelpTest, TheExplanationButtonIsHiddenOutsideTheFirstTwoCategories) {
    for (int category : {0, 1, 2}) {
        SCOPED_TRACE(category);
        Play(category, 1000);
        EXPECT_EQ(help->expBtn->gameObject().activeSelf(), category != 2);
    }
}

TEST_F(HelpTest, TheFirstQuestionEverOpensTheHelpPagesAndTheTimerStartsWhenTheyClose) {
    // Play returns here as soon as the first question exists, without waiting for an active level,
    // so the times below are counted from that moment.
    Play(0, 1000, false);
    const float full = level->timeRemaining;
    game.Advance(0.2f);
    EXPECT_EQ(help->indicationObj, nullptr);
    game.Advance(0.4f);  // copied at 0.3 s, still closed
    ASSERT_NE(help->indicationObj, nullptr);
    EXPECT_FLOAT_EQ(help->indicationObj->rectTransform().localScale.x, 0.0f);
    // That makes 0.8 s since the question came, so the opening has begun but need not be complete.
    game.Advance(0.2f);  // opening from 0.7 s
    EXPECT_GT(help->indicationObj->rectTransform().localScale.x, 0.0f);
    // The pages are marked as seen once they open, before the player has closed them.
    EXPECT_TRUE(core::DataController::Instance()->gameData.areIndicationsShown);
    EXPECT_FALSE(level->IsLevelActive());
    game.Advance(2.0f);
    EXPECT_FLOAT_EQ(level->timeRemaining, full);

    game.Click(help->indicationObj->Path() + "/GotItButton");
    EXPECT_TRUE(level->IsLevelActive());
    game.Advance(1.0f);
    // One second of play should take about a second off the clock; the bound of 0.9 leaves room
    // for a frame or two.
    EXPECT_LT(level->timeRemaining, full - 0.9f);
}

TEST_F(HelpTest, ClosingTheShopDuringAnExplanationGivesTheLevelBackWithoutRefreshingTheButtons) {
    Play(0, 250);
    Tap(help->expBtn);
    game.Advance(1.0f);
    CloseExplanation();
    game.Advance(1.0f);
    // Closing the card does not end this state: the question stays explained and its other helps
    // stay grey.
    ASSERT_TRUE(help->explaining);
    EXPECT_FALSE(help->skipBtn->interactable);

    // The explanation took 200 of the 250 coins, and the 50 left do not reach the 110 for a heart.
    Tap(help->heartBtn);  // 50 coins: the shop opens
    ASSERT_TRUE(ShopOpen());
    EXPECT_FALSE(level->IsLevelActive());
    // Enough for every option, so a button that is still grey after the shop closes is grey
    // because of the explanation and not for lack of coins.
    core::DataController::Instance()->gameData.coins = 1000;
    game.Advance(0.5f);  // the shop has arrived
    game.Click(economy::LevelShopPan::Instance()->gameObject().Path() + "/CloseButton");
    game.Advance(1.0f);
    EXPECT_FALSE(ShopOpen());
    EXPECT_TRUE(level->IsLevelActive());
    EXPECT_FALSE(help->skipBtn->interactable);
    EXPECT_FALSE(help->fiftyBtn->interactable);
}

TEST_F(HelpTest, TheBackKeyClosesTheHelpPagesAndGivesTheLevelBack) {
    Play(0, 1000, false);
    // Waits until the pages have grown to full size, so the back key meets them open and not half
    // way.
    ASSERT_TRUE(game.AdvanceUntil(
        [this] {
            return help->indicationObj && help->indicationObj->rectTransform().localScale.x >= 1.0f;
        },
        2.0f));
    game.PressBack();
    // The level is active as soon as the key is pressed; the half second after it is for the pages
    // to shrink away.
    EXPECT_TRUE(level->IsLevelActive());
    game.Advance(0.5f);
    EXPECT_FLOAT_EQ(help->indicationObj->rectTransform().localScale.x, 0.0f);
}

TEST_F(HelpTest, TheHelpPagesTurnOnePageAtATimeBetweenTheFirstAndTheNinth) {
    Play(0, 1000, false);
    ASSERT_TRUE(game.AdvanceUntil(
        [this] {
            return help->indicationObj && help->indicationObj->rectTransform().localScale.x >= 1.0f;
        },
        2.0f));
    auto& pages = *help->indicationObj->GetComponent<quiz::IndicationsPan>();
    const std::string root = help->indicationObj->Path();
    // True when the button tints its arrow icon, so that the arrow itself turns pale when the
    // button is disabled.
    const auto faded = [](const engine::Button& arrow) {
        return arrow.TintedGraphic() ==
               arrow.gameObject().Find("Icon")->GetComponent<engine::Image>();
    };
    EXPECT_FALSE(pages.prevBtn->interactable);
    EXPECT_TRUE(faded(*pages.prevBtn)) << "an idle arrow fades, not only the disk behind it";
    // Starts at 1 because page 0 is already showing, which makes PAGE_COUNT - 1 turns to the last
    // page.
    for (int page = 1; page < quiz::IndicationsPan::PAGE_COUNT; ++page) {
        game.Click(root + "/Navigation/NextButton");
        game.Advance(0.35f);
        EXPECT_EQ(pages.swipeIndex, page);
        // The pages lie side by side in one strip that slides left by a page width per turn, so
        // page 2 stands at minus two widths. The 0.35 s above lets the slide finish.
        EXPECT_FLOAT_EQ(pages.contentRectTransform->anchoredPosition.x,
                        -quiz::IndicationsPan::PAGE_WIDTH * page);
        EXPECT_EQ(pages.toggles[static_cast<std::size_t>(page)]->color, pages.toggleOnColor);
        EXPECT_EQ(pages.toggles[static_cast<std::size_t>(page - 1)]->color, pages.toggleOffColor);
        EXPECT_TRUE(pages.prevBtn->interactable);
    }
    EXPECT_FALSE(pages.nextBtn->interactable);
    EXPECT_TRUE(faded(*pages.nextBtn));
    // The greyed arrow stops a tap; the turn itself must refuse as well, whatever reaches it.
    pages.OnSwipeBtnClick(false);  // nothing after the last page
    EXPECT_EQ(pages.swipeIndex, quiz::IndicationsPan::PAGE_COUNT - 1);
    game.Click(root + "/Navigation/PrevButton");
    game.Advance(0.35f);
    EXPECT_EQ(pages.swipeIndex, quiz::IndicationsPan::PAGE_COUNT - 2);
    // Leaving the last page must make the next arrow live again, or the reader could only go
    // backwards.
    EXPECT_TRUE(pages.nextBtn->interactable);
}

}  // namespace
