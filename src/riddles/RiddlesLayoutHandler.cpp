/*
 * Lays out a new riddle's board and answer slots, then pops them in one at a time in random order.
 * SetupLetters runs the three stages in sequence: the answer's letters are scattered over the
 * board among random fillers, buttons and slots are reset at scale 0, and a routine grows them.
 * The routine comes last because it needs everything already shrunk and out of the slots.
 */
#include "riddles/RiddlesLayoutHandler.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <string_view>
#include <utility>

#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "riddles/AnswerHolderBtn.h"
#include "riddles/LetterHolderBtn.h"
#include "ui/Motion.h"

namespace riddles {
namespace {

constexpr int FILLER_COUNT = 26;

std::vector<std::size_t> RandomOrder(std::mt19937& generator, std::size_t count) {
    return engine::RandomOrder(count, [&generator] { return generator(); });
}

// The length of 1 is given explicitly because a lone char has no terminator.
void SetLetter(LetterHolderBtn& holder, char character) {
    if (holder.Letter()) holder.Letter()->Set(std::string_view(&character, 1));
}

}  // namespace

void RiddlesLayoutHandler::SetupLetters(const std::string& correctAnswer,
                                        const std::vector<LetterHolderBtn*>& letterHolders,
                                        const std::vector<AnswerHolderBtn*>& answerHolderBtns) {
    SetupLetterHolders(correctAnswer, letterHolders);
    PrepareHoldersForAnimation(correctAnswer, answerHolderBtns, letterHolders);
    StartRoutine(ScaleUpRandomly(answerHolderBtns, letterHolders));
}

void RiddlesLayoutHandler::SetupLetterHolders(const std::string& correctAnswer,
                                              const std::vector<LetterHolderBtn*>& letterHolders) {
    std::mt19937 generator = engine::Random::NewGenerator();
    // Blanking comes first: the last loop recognises a free button by its '\0', so an old letter
    // left here would never be replaced.
    for (LetterHolderBtn* holder : letterHolders)
        if (holder->Letter()) holder->Letter()->Set("");
    const std::vector<std::size_t> order = RandomOrder(generator, letterHolders.size());
    // Takes positions from a random order, so no two letters share a button. For "CAT" and an
    // order starting 4, 0, 2, C goes to button 4, A to 0 and T to 2; the remaining buttons get
    // fillers. Repeated letters in the answer each get their own button.
    for (std::size_t k = 0; k < order.size() && k < correctAnswer.size(); ++k)
        SetLetter(*letterHolders[order[k]], correctAnswer[k]);
    for (LetterHolderBtn* holder : letterHolders)
        if (holder->Character() == '\0')
            SetLetter(*holder, FILLER_ALPHABET[engine::DrawBelow(generator, FILLER_COUNT)]);
}

void RiddlesLayoutHandler::PrepareHoldersForAnimation(
    const std::string& correctAnswer, const std::vector<AnswerHolderBtn*>& answerHolderBtns,
    const std::vector<LetterHolderBtn*>& letterHolders) {
    for (LetterHolderBtn* holder : letterHolders) {
        holder->rectTransform().localScale = {0.0f, 0.0f};
        // Frees buttons still marked as placed from the previous riddle; the routine would
        // otherwise skip them and they would stay invisible.
        holder->SetInSlot(false);
    }
    for (std::size_t i = 0; i < answerHolderBtns.size(); ++i) {
        AnswerHolderBtn& slot = *answerHolderBtns[i];
        // For a 5-letter answer slots 0 to 4 are cleared and shown, and those from 5 on are
        // switched off. A slot switched off keeps its old content until a longer answer resets it
        // here.
        if (i < correctAnswer.size()) {
            slot.Reset();
            slot.gameObject().SetActive(true);
            slot.rectTransform().localScale = {0.0f, 0.0f};
        } else {
            slot.gameObject().SetActive(false);
        }
    }
}

// The lists are taken by value because the routine goes on after SetupLetters has returned, when
// the caller's vectors may be gone.
engine::Routine RiddlesLayoutHandler::ScaleUpRandomly(
    std::vector<AnswerHolderBtn*> answerHolderBtns, std::vector<LetterHolderBtn*> letterHolders) {
    std::mt19937 generator = engine::Random::NewGenerator();
    // Slots switched off take their turn too, so the letters start after the same delay whatever
    // the answer's length.
    for (const std::size_t i : RandomOrder(generator, answerHolderBtns.size())) {
        co_await engine::Wait{POP_STEP};
        ui::ScaleTo(answerHolderBtns[i]->rectTransform(), 1.0f, POP_DURATION);
    }
    for (const std::size_t i : RandomOrder(generator, letterHolders.size())) {
        // A letter revealed into a slot before its turn stays off the board.
        if (!letterHolders[i]->IsInSlot())
            ui::ScaleTo(letterHolders[i]->rectTransform(), 1.0f, POP_DURATION);
        // Waiting after each letter, rather than before as with the slots, lets the first letter
        // grow together with the last slot. A button already in a slot still uses up its step.
        co_await engine::Wait{POP_STEP};
    }
}

}  // namespace riddles
