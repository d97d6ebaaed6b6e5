#pragma once
// One answer slot of the riddle screen: it holds the letter of a board button, or a letter
// revealed with coins, drawn in the reveal colour and underlined so it stands out without colour
// too. A tap sends its letter back to the board. Lives on the slot's object; dies with the screen.

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace riddles {

class LetterHolderBtn;
class RiddlesLevelController;

class AnswerHolderBtn : public engine::Component {
public:
    static constexpr engine::Color NORMAL_COLOR{250, 250, 250, 255};
    static constexpr engine::Color REVEALED_COLOR{154, 215, 21, 255};

    RiddlesLevelController* riddlesLevelController = nullptr;  // from the layout
    engine::Text* answerHolderBtnLetter = nullptr;             // from the layout
    engine::GameObject* revealMark = nullptr;  // from the layout: shown under a revealed letter
    LetterHolderBtn* clickedLetterHolderBtn = nullptr;  // none: the slot is empty
    bool isRevealed = false;

    void OnClick();
    void SetClickedLetterHolderBtn(LetterHolderBtn& letterHolder);
    // A revealed letter alone does not fill the slot: only a board button does.
    bool IsEmpty() const { return clickedLetterHolderBtn == nullptr; }
    void Reveal(char character);
    void Reset();
    engine::Text* Letter() const { return answerHolderBtnLetter; }

private:
    void ShowRevealed(bool revealed);
    void SetText(char character);
};

}  // namespace riddles
