/*
 * Plays one riddle at a time. ShowQuestion loads the text and answer, resets the counters and has
 * the board dealt; a letter tapped, typed or revealed then goes through OnLetterHolderBtnClick
 * into the leftmost empty slot. The letter that completes the count triggers CheckAnswer, which
 * settles coins, progress, the rating prompt and the play record. These paths share
 * answerLettersCount and isAnswerFull, which have to stay in step with the slots. Next and restart
 * run ShowQuestion again, so whatever must be fresh for a riddle is reset there.
 */
#include "riddles/RiddlesLevelController.h"

#include "core/AudioManager.h"
#include "core/DataController.h"
#include "core/ItemAt.h"
#include "core/PlayHistory.h"
#include "core/ScreenIndex.h"
#include "economy/AdsManager.h"
#include "economy/CoinsDisplay.h"
#include "economy/Rater.h"
#include "economy/ShopPanManager.h"
#include "engine/anim/Tween.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "menus/DailyGoal.h"
#include "riddles/AnswerHolderBtn.h"
#include "riddles/LetterHolderBtn.h"
#include "riddles/RiddleCorrection.h"
#include "riddles/RiddleSelection.h"
#include "riddles/RiddlesLayoutHandler.h"
#include "ui/Fade.h"
#include "ui/Hierarchy.h"
#include "ui/Motion.h"

namespace riddles {
namespace {

// Null when there is no DataController, so callers test it before using the save.
core::GameData* Save() {
    core::DataController* data = core::DataController::Instance();
    return data ? &data->gameData : nullptr;
}

void MoveLetter(LetterHolderBtn& holder, float toScale) {
    // A button still growing in from the deal stops growing: the last move wins.
    engine::Tween::KillAll(holder.gameObject());
    ui::ScaleTo(holder.rectTransform(), toScale, RiddlesLevelController::LETTER_MOVE_DURATION);
}

}  // namespace

void RiddlesLevelController::Awake() {
    if (!ClaimInstance(*this)) scene().Destroy(gameObject());
}

void RiddlesLevelController::Start() {
    currentQuestionIndex = RiddleSelection::clickedRiddleIndex;
    if (ui::Hierarchy* backStack = ui::Hierarchy::Instance())
        backStack->Push([this] { OnBackBtnClick(); });
    core::AudioManager::PlaySound(core::AudioManager::MUSIC);
    ShowQuestion();
}

bool RiddlesLevelController::AnswerFitsTheScreen() const {
    // An empty answer is refused because a count of 0 would already equal its length. The upper
    // bounds let the loops over AnswerLength index the slots without a check of their own. Size
    // counts chars, one slot each.
    return !correctAnswer.empty() && correctAnswer.size() <= answerHolderBtns.size() &&
           correctAnswer.size() <= letterHolders.size();
}

void RiddlesLevelController::ShowQuestion() {
    if (economy::AdsManager* ads = economy::AdsManager::Instance(); ads && ads->adNetworkManager)
        ads->adNetworkManager->RequestInterstaitial();
    const core::GameData* save = Save();
    if (!core::HasIndex(riddles.riddlesData, currentQuestionIndex)) {
        engine::Log::Error("No riddle ", currentQuestionIndex, " among the ",
                           riddles.riddlesData.size(), " loaded; back to the riddle selection");
        OnBackBtnClick();
        return;
    }
    const core::RiddleData& riddle =
        riddles.riddlesData[static_cast<std::size_t>(currentQuestionIndex)];
    const bool langEn = core::DataController::PlaysInEnglish();
    questionText = langEn ? riddle.questionEn : riddle.questionFr;
    correctAnswer = langEn ? riddle.correctAnswerEn : riddle.correctAnswerFr;
    if (!AnswerFitsTheScreen()) {
        // The slots and the board could not hold it: the riddle cannot be played.
        engine::Log::Error("Riddle ", currentQuestionIndex + 1, " has an answer of ",
                           correctAnswer.size(), " letters; the screen holds ",
                           answerHolderBtns.size(), " slots and ", letterHolders.size(),
                           " board letters");
        correctAnswer.clear();
        OnBackBtnClick();
        return;
    }
    // Solved riddles are known by the highest index only: with 4 saved, riddles 0 to 4 count as
    // answered and 5 does not. The flag then holds for the whole attempt.
    isQuestionAlreadyAnswered = save && save->lastSolvedRiddleIndex >= currentQuestionIndex;
    core::PlayHistory::StartClock();
    if (questionTextHodler) questionTextHodler->Set(questionText);
    isAnswerFull = false;
    answerLettersCount = 0;
    if (questionNbr) questionNbr->SetNumber(currentQuestionIndex + 1);
    if (riddlesLayoutHandler)
        riddlesLayoutHandler->SetupLetters(correctAnswer, letterHolders, answerHolderBtns);
}

// Closes the leftmost gap first: with slots 0, 1 and 3 of four filled, the letter goes to 2, the
// count reaches 4 and the answer is judged.
void RiddlesLevelController::OnLetterHolderBtnClick(int holderIndex) {
    if (isAnswerFull) return;
    if (!core::HasIndex(letterHolders, holderIndex)) return;
    LetterHolderBtn& holder = *letterHolders[static_cast<std::size_t>(holderIndex)];
    for (int i = 0; i < AnswerLength(); ++i) {
        AnswerHolderBtn& slot = *answerHolderBtns[static_cast<std::size_t>(i)];
        if (!slot.IsEmpty()) continue;
        answerLettersCount += 1;
        slot.SetClickedLetterHolderBtn(holder);
        holder.SetInSlot(true);
        MoveLetter(holder, 0.0f);
        break;
    }
    if (answerLettersCount == AnswerLength()) {
        // Set before judging, so later taps are ignored until a slot is emptied or a riddle is
        // shown.
        isAnswerFull = true;
        CheckAnswer();
    }
}

// Runs once per emptied slot. The slot must have dropped its link to the button first, or the loop
// below would find it and leave the letter off the board.
void RiddlesLevelController::OnAnswerHolderBtnClick(LetterHolderBtn& letterHolderBtn) {
    isAnswerFull = false;
    answerLettersCount -= 1;
    // A reveal may have linked the same button to a second slot: it returns to the board only
    // when no slot shows its letter any more.
    for (int i = 0; i < AnswerLength(); ++i)
        if (answerHolderBtns[static_cast<std::size_t>(i)]->clickedLetterHolderBtn ==
            &letterHolderBtn)
            return;
    letterHolderBtn.SetInSlot(false);
    MoveLetter(letterHolderBtn, 1.0f);
}

void RiddlesLevelController::CheckAnswer() {
    std::string formed;
    for (int i = 0; i < AnswerLength(); ++i)
        if (const engine::Text* letter = answerHolderBtns[static_cast<std::size_t>(i)]->Letter())
            formed += letter->text;
    const bool right = formed == correctAnswer;
    core::AudioManager::PlaySound(right ? core::AudioManager::RIGHT_SOUND
                                        : core::AudioManager::WRONG_SOUND);
    // Still the state from ShowQuestion, so recording progress further down cannot cancel this
    // reward.
    if (!isQuestionAlreadyAnswered) {
        // No floor: a wrong answer may take the balance below zero.
        ChangeCoins(right ? FIRST_SOLVE_REWARD : -WRONG_ANSWER_COST);
    }
    if (riddleCorrection) riddleCorrection->CorrectRiddle(right, isQuestionAlreadyAnswered);
    if (core::GameData* save = Save();
        right && save && save->lastSolvedRiddleIndex < currentQuestionIndex)
        save->lastSolvedRiddleIndex = currentQuestionIndex;
    // Index 3 is the riddle numbered 4 on screen; right and wrong answers both get here.
    if (currentQuestionIndex >= RATER_FROM_RIDDLE && rater) {
        // The end of the collection keeps its panel in view; the prompt waits for it to go.
        ui::SlidingPan* end = riddleCorrection ? riddleCorrection->riddleEnd : nullptr;
        if (right && AreAllRiddlesAnswered() && end)
            rater->OpenRaterOnceGone(*end);
        else
            rater->OpenRater();
    }
    // The record goes to the writer first, so no kill leaves a play in the save without it.
    core::PlayHistory::Record(
        {.mode = core::PlayMode::Riddle, .level = currentQuestionIndex, .score = right ? 1 : 0});
    // Only a riddle not solved before moves coins or progress.
    if (!isQuestionAlreadyAnswered) core::DataController::SaveCheckpoint();
    menus::DailyGoal::CelebrateIfJustMet();
}

// Stepping past the last riddle is allowed: ShowQuestion finds no such index and goes back to the
// selection.
void RiddlesLevelController::ShowNextQuestion() {
    currentQuestionIndex += 1;
    ShowQuestion();
}

// A riddle just solved comes back as already answered, so answering it again moves no coins.
void RiddlesLevelController::RestartQuestion() {
    ShowQuestion();
}

// Looks at position alone: with 10 riddles it holds at index 9, whatever has been solved.
bool RiddlesLevelController::AreAllRiddlesAnswered() const {
    return static_cast<std::size_t>(currentQuestionIndex) + 1 == riddles.riddlesData.size();
}

// Picks the first slot from the left that is empty or wrong: for CAT with C and O placed, that is
// slot 1.
void RiddlesLevelController::OnRevealBtnClick() {
    int mismatch = 0;
    while (mismatch < AnswerLength() && SlotShowsItsLetter(mismatch)) ++mismatch;
    // Checked before the price, so a finished answer neither costs coins nor opens the shop.
    if (mismatch == AnswerLength()) return;
    if (core::DataController::CoinBalance() < REVEAL_LETTER_PRICE) {
        if (shopPanManager) shopPanManager->OpenShop();
        return;
    }
    core::AudioManager::PlaySound(core::AudioManager::LETTER_SOUND);
    // Paid before revealing, because the letter may fill the last slot and run CheckAnswer, which
    // can move coins and save on its own.
    ChangeCoins(-REVEAL_LETTER_PRICE);
    RevealLetter(mismatch);
    core::DataController::SaveCheckpoint();
}

void RiddlesLevelController::OnShowAnswerBtnClick() {
    if (core::DataController::CoinBalance() < SHOW_ANSWER_PRICE) {
        if (shopPanManager) shopPanManager->OpenShop();
        return;
    }
    ChangeCoins(-SHOW_ANSWER_PRICE);
    // Goes left to right, since OnLetterHolderBtnClick fills the leftmost empty slot; a letter
    // revealed out of order could land in an earlier one.
    for (int i = 0; i < AnswerLength(); ++i)
        if (!SlotShowsItsLetter(i)) RevealLetter(i);
    core::DataController::SaveCheckpoint();
}

// A missing, empty or longer text counts as a mismatch. The index must be below AnswerLength.
bool RiddlesLevelController::SlotShowsItsLetter(int slotIndex) const {
    const engine::Text* letter = answerHolderBtns[static_cast<std::size_t>(slotIndex)]->Letter();
    return letter && letter->text.size() == 1 &&
           letter->text[0] == correctAnswer[static_cast<std::size_t>(slotIndex)];
}

// Gives the slot its letter, then presses the first board button bearing it. Unlike OnLetterTyped,
// it does not ask whether that button is still on the board, which is how one button can be linked
// to two slots.
void RiddlesLevelController::RevealLetter(int answerHolderIndex) {
    if (answerHolderIndex < 0 || answerHolderIndex >= AnswerLength()) return;
    const char wanted = correctAnswer[static_cast<std::size_t>(answerHolderIndex)];
    answerHolderBtns[static_cast<std::size_t>(answerHolderIndex)]->Reveal(wanted);
    for (std::size_t j = 0; j < letterHolders.size(); ++j) {
        if (letterHolders[j]->Character() != wanted) continue;
        OnLetterHolderBtnClick(static_cast<int>(j));
        return;
    }
}

void RiddlesLevelController::OnBackBtnClick() {
    ui::Fade::FadeThenLoad(fade, scene(), core::RIDDLE_SELECTION);
}

// Takes a button still on the board, so with two E buttons a second E uses the second one. Going
// through the tap handler keeps both inputs under the same rules.
void RiddlesLevelController::OnLetterTyped(char letter) {
    if (isAnswerFull) return;
    for (std::size_t j = 0; j < letterHolders.size(); ++j) {
        if (letterHolders[j]->Character() != letter || !letterHolders[j]->IsOnBoard()) continue;
        OnLetterHolderBtnClick(static_cast<int>(j));
        return;
    }
}

void RiddlesLevelController::OnEraseKey() {
    if (isAnswerFull) return;
    for (int i = AnswerLength() - 1; i >= 0; --i) {
        AnswerHolderBtn& slot = *answerHolderBtns[static_cast<std::size_t>(i)];
        if (slot.IsEmpty()) continue;
        slot.OnClick();
        return;
    }
}

// The sign tells a gain from a cost. Nothing is written out here; the callers run SaveCheckpoint
// afterwards.
void RiddlesLevelController::ChangeCoins(int amount) {
    if (core::GameData* save = Save()) save->AddRiddleCoins(amount);
    if (coinsDisplay) coinsDisplay->UpdateCoinsDisplay();
}

}  // namespace riddles
