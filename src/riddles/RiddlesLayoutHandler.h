#pragma once
// Prepares the riddle screen for each riddle: deals the answer's letters onto random board
// positions, fills the rest of the board with random letters, shows one answer slot per letter,
// then pops the slots and the board buttons in one by one in random order. Keeps nothing between
// calls. Lives on the riddle controller's object; dies with the riddle screen.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace riddles {

class AnswerHolderBtn;
class LetterHolderBtn;

class RiddlesLayoutHandler : public engine::Component {
public:
    static constexpr const char* FILLER_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr float POP_STEP = 0.05f;     // between two items popping in
    static constexpr float POP_DURATION = 0.3f;  // of one item's growth

    // The slots are reset and shown, the board dealt, and the pop-in started (it runs on over
    // the next frames).
    void SetupLetters(const std::string& correctAnswer,
                      const std::vector<LetterHolderBtn*>& letterHolders,
                      const std::vector<AnswerHolderBtn*>& answerHolderBtns);
    // Every answer character on its own random position, filler on the others.
    void SetupLetterHolders(const std::string& correctAnswer,
                            const std::vector<LetterHolderBtn*>& letterHolders);
    void PrepareHoldersForAnimation(const std::string& correctAnswer,
                                    const std::vector<AnswerHolderBtn*>& answerHolderBtns,
                                    const std::vector<LetterHolderBtn*>& letterHolders);
    // Every slot (hidden ones too, so a short answer takes as long), then every board button.
    engine::Routine ScaleUpRandomly(std::vector<AnswerHolderBtn*> answerHolderBtns,
                                    std::vector<LetterHolderBtn*> letterHolders);
};

}  // namespace riddles
