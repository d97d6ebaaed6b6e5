#pragma once
// Drives the riddle screen: one riddle at a time, its answer formed by tapping board letters into
// the answer slots from left to right, judged when the last slot fills; coins won on a first
// solve, lost on a wrong answer, spent to reveal a letter or the whole answer; the highest solved
// riddle kept in the save. One per riddle screen (singleton; a second one destroys its own
// object); dies with its screen.

#include <cstddef>
#include <string>
#include <vector>

#include "core/RiddleContent.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class Text;
}
namespace economy {
class CoinsDisplay;
class Rater;
class ShopPanManager;
}  // namespace economy
namespace ui {
class Fade;
}

namespace riddles {

class AnswerHolderBtn;
class LetterHolderBtn;
class RiddleCorrection;
class RiddlesLayoutHandler;

class RiddlesLevelController : public engine::Component,
                               public engine::SceneSingleton<RiddlesLevelController> {
public:
    static constexpr int FIRST_SOLVE_REWARD = 20;
    static constexpr int WRONG_ANSWER_COST = 5;
    static constexpr int REVEAL_LETTER_PRICE = 20;
    static constexpr int SHOW_ANSWER_PRICE = 50;
    static constexpr int RATER_FROM_RIDDLE = 3;  // index of the first riddle that asks for a rating
    static constexpr float LETTER_MOVE_DURATION = 0.3f;

    // From the layout.
    ui::Fade* fade = nullptr;
    core::RiddlesCollection riddles;
    RiddlesLayoutHandler* riddlesLayoutHandler = nullptr;
    engine::Text* questionTextHodler = nullptr;
    RiddleCorrection* riddleCorrection = nullptr;
    engine::Text* questionNbr = nullptr;
    std::vector<LetterHolderBtn*> letterHolders;     // the board, in board order
    std::vector<AnswerHolderBtn*> answerHolderBtns;  // the slots, left to right
    economy::CoinsDisplay* coinsDisplay = nullptr;
    economy::ShopPanManager* shopPanManager = nullptr;
    economy::Rater* rater = nullptr;

    // The riddle on screen.
    bool isAnswerFull = false;
    std::string correctAnswer;
    std::size_t answerLettersCount = 0;
    std::string questionText;
    int currentQuestionIndex = 0;
    bool isQuestionAlreadyAnswered = false;

    void ShowQuestion();
    void OnLetterHolderBtnClick(LetterHolderBtn& holder);
    void OnAnswerHolderBtnClick(LetterHolderBtn& letterHolderBtn);
    void CheckAnswer();
    void ShowNextQuestion();
    void RestartQuestion();
    // The riddle on screen is the last of the collection.
    bool AreAllRiddlesAnswered() const;
    void OnRevealBtnClick();
    void OnShowAnswerBtnClick();
    void RevealLetter(std::size_t answerHolderIndex);
    void OnBackBtnClick();

    // The keyboard: a letter takes the first board button showing it; erase sends the last
    // filled slot back.
    void OnLetterTyped(char letter);
    void OnEraseKey();

protected:
    void Awake() override;
    void Start() override;

private:
    std::size_t AnswerLength() const { return correctAnswer.size(); }
    bool AnswerFitsTheScreen() const;
    // The slot holds the answer's letter for its place.
    bool SlotShowsItsLetter(std::size_t slotIndex) const;
    // The balance moves and the display counts to it.
    void ChangeCoins(int amount);
};

}  // namespace riddles
