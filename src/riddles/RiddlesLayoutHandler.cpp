#include "riddles/RiddlesLayoutHandler.h"

#include <algorithm>
#include <cstdint>
#include <random>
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

// A uniform draw in [0, bound) from the raw bits, so a seeded run deals the same board whatever
// standard library the game is built with.
int Draw(std::mt19937& generator, int bound) {
    const std::uint32_t range = static_cast<std::uint32_t>(bound);
    const std::uint32_t limit = UINT32_MAX - UINT32_MAX % range;
    std::uint32_t bits = 0;
    do bits = static_cast<std::uint32_t>(generator());
    while (bits >= limit);
    return static_cast<int>(bits % range);
}

// The positions 0..count-1 sorted by a random key each.
std::vector<std::size_t> RandomOrder(std::mt19937& generator, std::size_t count) {
    std::vector<std::pair<std::uint32_t, std::size_t>> keyed(count);
    for (std::size_t i = 0; i < count; ++i) keyed[i] = {static_cast<std::uint32_t>(generator()), i};
    std::sort(keyed.begin(), keyed.end());
    std::vector<std::size_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = keyed[i].second;
    return order;
}

void SetLetter(LetterHolderBtn& holder, char character) {
    if (holder.Letter()) holder.Letter()->text.assign(1, character);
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
    for (LetterHolderBtn* holder : letterHolders)
        if (holder->Letter()) holder->Letter()->text.clear();
    const std::vector<std::size_t> order = RandomOrder(generator, letterHolders.size());
    for (std::size_t k = 0; k < order.size() && k < correctAnswer.size(); ++k)
        SetLetter(*letterHolders[order[k]], correctAnswer[k]);
    for (LetterHolderBtn* holder : letterHolders)
        if (holder->Character() == '\0')
            SetLetter(*holder, FILLER_ALPHABET[Draw(generator, FILLER_COUNT)]);
}

void RiddlesLayoutHandler::PrepareHoldersForAnimation(
    const std::string& correctAnswer, const std::vector<AnswerHolderBtn*>& answerHolderBtns,
    const std::vector<LetterHolderBtn*>& letterHolders) {
    for (LetterHolderBtn* holder : letterHolders) {
        holder->rectTransform().localScale = {0.0f, 0.0f};
        holder->SetInSlot(false);
    }
    for (std::size_t i = 0; i < answerHolderBtns.size(); ++i) {
        AnswerHolderBtn& slot = *answerHolderBtns[i];
        if (i < correctAnswer.size()) {
            slot.Reset();
            slot.gameObject().SetActive(true);
            slot.rectTransform().localScale = {0.0f, 0.0f};
        } else {
            slot.gameObject().SetActive(false);
        }
    }
}

engine::Routine RiddlesLayoutHandler::ScaleUpRandomly(
    std::vector<AnswerHolderBtn*> answerHolderBtns, std::vector<LetterHolderBtn*> letterHolders) {
    std::mt19937 generator = engine::Random::NewGenerator();
    for (const std::size_t i : RandomOrder(generator, answerHolderBtns.size())) {
        co_await engine::Wait{POP_STEP};
        ui::ScaleTo(answerHolderBtns[i]->rectTransform(), 1.0f, POP_DURATION);
    }
    for (const std::size_t i : RandomOrder(generator, letterHolders.size())) {
        // A letter revealed into a slot before its turn stays off the board.
        if (!letterHolders[i]->IsInSlot())
            ui::ScaleTo(letterHolders[i]->rectTransform(), 1.0f, POP_DURATION);
        co_await engine::Wait{POP_STEP};
    }
}

}  // namespace riddles
