// Keyboard play through the real screens: Enter with no ring presses the screen's main action,
// the first Tab stop of a panel is its main action, Backspace closes a riddle's miss, and the ring
// never stays on a pooled button refilled for another IQ page.

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "support/IQTestScreenFixture.h"
#include "support/LevelScreenFixture.h"
#include "support/RiddleGame.h"
#include "ui/KeyboardFocus.h"
#include "ui/NumberKeys.h"

namespace {

// Gives an empty string both when there is no KeyboardFocus and when nothing has the ring, so a
// test can check for no ring by comparing with "".
std::string Ringed() {
    const ui::KeyboardFocus* keys = ui::KeyboardFocus::Instance();
    return keys && keys->focused() ? keys->focused()->gameObject().name() : "";
}

class KeyboardLevelTest : public level_testing::LevelScreenTest {};

TEST_F(KeyboardLevelTest, EnterWithNoRingPressesGotItOnTheFirstPlaysHelp) {
    // The last argument says the help has not been seen yet, so the help pages open by themselves
    // after the first question appears.
    Open(1, 0, 0, false);
    game.Advance(START_SCREEN + GROWN + 1.0f);
    ASSERT_FALSE(Level().isLevelActive) << "the help pages are open";
    // Enter must be pressed with no ring on screen, or it would press the ringed button and not
    // show what the main action is.
    ASSERT_EQ(Ringed(), "");
    game.PressKey(engine::Key::Enter);
    game.Advance(1.0f);
    EXPECT_TRUE(Level().isLevelActive) << "Got it closed the help and play began";
}

TEST_F(KeyboardLevelTest, TheResultsFirstTabStopIsNextAndEnterPressesIt) {
    Start(1, 0, 0);
    Play("RRRRR");
    game.Advance(4.0f);
    ASSERT_TRUE(Shown("Canvas/EndLevelPan"));
    game.PressKey(engine::Key::Tab);
    EXPECT_EQ(Ringed(), "NextBtn");
    game.PressKey(engine::Key::Enter);
    game.Advance(1.0f);
    // Level index 0 was played, so index 1 proves that Enter went on to the next level and did not
    // restart this one.
    EXPECT_EQ(menus::SelectionManager::clickedLevelButtonIndex, 1) << "the next level opened";
}

TEST_F(KeyboardLevelTest, ThePausePanelsFirstTabStopIsResume) {
    Start(1, 0, 0);
    game.Click("Canvas/TopBar/PauseBtn");
    game.Advance(0.4f);
    game.PressKey(engine::Key::Tab);
    EXPECT_EQ(Ringed(), "ResumeBtn");
}

// The back key comes while the level is inactive, so the pause has to wait: after three seconds
// question index 1 has been reached and stands still under the pause panel.
TEST_F(KeyboardLevelTest, TheBackKeyDuringAnAnswersFeedbackPausesTheNextQuestion) {
    Start(1, 0, 0);
    Answer(true, 0.3f);
    ASSERT_FALSE(Level().isLevelActive) << "the answer's feedback is running";
    game.PressBack();
    game.Advance(3.0f);
    EXPECT_EQ(Level().currentQuestionIndex, 1);
    EXPECT_FALSE(Level().isLevelActive);
    EXPECT_TRUE(Shown("Canvas/PausePan")) << "the pause panel opened";
}

TEST_F(KeyboardLevelTest, AnswersShowTheirKeysWhileTheKeyboardIsInUse) {
    Start(1, 0, 0);
    // Gives one character for each answer button in order: its key when the badge shows, a dash
    // when it is hidden. One comparison thus checks the number of badges, their order and their
    // labels; four buttons give "1234" or "----".
    const auto hints = [this] {
        std::string shown;
        for (const engine::GameObject* button : Level().answerButtonObjects) {
            const auto* hint = button->GetComponent<ui::NumberKeyHint>();
            shown += hint->badge->activeSelf() ? hint->label->text : "-";
        }
        return shown;
    };
    const std::size_t count = Level().answerButtonObjects.size();
    // Pointer input away from the buttons switches the hints off without answering the question.
    // The two frames let the badges follow.
    game.runtime().input.PointerDown({10.0f, 10.0f});  // a tap on nothing: touch play
    game.runtime().input.PointerUp({10.0f, 10.0f});
    game.Frames(2);
    EXPECT_EQ(hints(), std::string(count, '-'));
    game.PressKey(engine::Key::Tab);
    EXPECT_EQ(hints(), std::string("123456").substr(0, count));
    game.PressKey(engine::Key::Digit1);  // answers through a tap the key stands for
    // The wait takes the game past the answer's feedback to the next question, so the number of
    // buttons is read again for the comparison below.
    game.Advance(1.6f);
    EXPECT_EQ(hints(), std::string("123456").substr(0, Level().answerButtonObjects.size()))
        << "an answer given by its key keeps them";
    game.runtime().input.PointerDown({10.0f, 10.0f});
    game.runtime().input.PointerUp({10.0f, 10.0f});
    game.Frames(2);
    EXPECT_EQ(hints(), std::string(count, '-')) << "a tap hides them again";
}

class KeyboardRiddleTest : public riddle_testing::RiddleGameTest {
protected:
    void SetUp() override { Boot(); }
};

// Backspace has two meanings here: with the miss panel open it closes the panel for another try,
// and on the board it takes back a letter. The test goes through both in that order and checks
// that neither leaves the riddle screen.
TEST_F(KeyboardRiddleTest, AMissPanelTabsToTryAgainAndBackspaceClosesIt) {
    OpenRiddle(0);
    Spell(WrongWord());
    game.Advance(1.5f);
    // The panel has to be fully grown in before Tab is pressed, which a scale of 1 on its button
    // shows.
    ASSERT_EQ(Scale("Canvas/RiddleCorrection/RestartBtn"), 1.0f);
    game.PressKey(engine::Key::Tab);
    EXPECT_EQ(Ringed(), "RestartBtn") << "not Home";
    game.runtime().input.PressBackspace();
    game.Advance(1.0f);
    EXPECT_EQ(game.scene().currentScreen(), core::RIDDLE);
    // Slots shows an underscore for an empty place, so a word as long as the answer made only of
    // underscores means that the board was cleared.
    EXPECT_EQ(Slots(), std::string(Riddle().correctAnswer.size(), '_')) << "tried again";
    // Back at the board, Backspace takes letters back again.
    game.runtime().input.TypeLetter(Riddle().correctAnswer[0]);
    game.Advance(MOVED);
    game.runtime().input.PressBackspace();
    game.Advance(MOVED);
    EXPECT_EQ(Slots(), std::string(Riddle().correctAnswer.size(), '_'));
    EXPECT_EQ(game.scene().currentScreen(), core::RIDDLE);
}

class KeyboardIQTest : public iq_testing::IQTestScreenTest {};

TEST_F(KeyboardIQTest, TheRingLeavesAnAnswerWhenThePageTurns) {
    Open();
    // Tab is pressed until the ring reaches an answer, at most eight times, so a ring that never
    // gets there fails the assertion below and does not loop forever.
    for (int i = 0; i < 8 && Ringed().find("AnswerItemsPool") == std::string::npos; ++i)
        game.PressKey(engine::Key::Tab);
    ASSERT_NE(Ringed().find("AnswerItemsPool"), std::string::npos);
    // The page turn refills the pooled answer buttons. A ring left on one of them would mark an
    // answer of the new page that the player never went to.
    Next();
    EXPECT_EQ(Ringed(), "");
    EXPECT_FALSE(game.IsActive("Canvas/FocusRing"));
}

TEST_F(KeyboardIQTest, NumberKeysChooseTheAnswerAtTheirPlaceOnThePage) {
    Open();
    // The result is a string, so two hints can be joined: "12" below means that the first badge
    // shows 1 and the second shows 2.
    const auto hint = [this](int i) {
        const auto* badge = Answer(i).gameObject().GetComponent<ui::NumberKeyHint>();
        return badge->badge->activeSelf() ? badge->label->text : "-";
    };
    EXPECT_EQ(hint(0), "-") << "hidden until the keyboard is used";
    game.PressKey(engine::Key::Digit2);
    game.Advance(1.0f);
    // Keys count from 1 and answers from 0, so Digit2 marks the answer at index 1.
    EXPECT_TRUE(Marked(1));
    EXPECT_EQ(hint(0) + hint(1), "12");
    Next();
    game.PressKey(engine::Key::Digit1);
    game.Advance(1.0f);
    EXPECT_TRUE(Marked(0)) << "the key answers on the page shown";
    // Both pages show their answers on the same pooled buttons. Going back checks that the mark
    // made at index 0 on the second page did not replace the first page's choice at index 1.
    Previous();
    EXPECT_TRUE(Marked(1)) << "the first page keeps its choice";
    EXPECT_FALSE(Marked(0));
}

TEST_F(KeyboardIQTest, TheListsFirstTabStopIsTheFirstTestAndEnterStartsIt) {
    Boot();
    game.LoadScreen(screens::IQ_TEST_SELECTION);
    game.Advance(1.0f);
    game.PressKey(engine::Key::Tab);
    EXPECT_EQ(Ringed(), "Test0");
    game.PressKey(engine::Key::Enter);
    game.Advance(2.0f);
    EXPECT_EQ(game.scene().currentScreen(), screens::IQ_TEST);
}

}  // namespace
