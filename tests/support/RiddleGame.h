#pragma once
// The real riddle screens in the headless harness, on the riddle fixture data: boots past
// screen 0, opens a riddle or the selection dial, taps board letters and slots through the hit
// test, and reads what the screen shows and what the save holds.

#include <gtest/gtest.h>

#include <string>

#include "core/AudioManager.h"
#include "core/DataController.h"
#include "core/LocalizationManager.h"
#include "core/ScreenIndex.h"
#include "core/Serializer.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "riddles/AnswerHolderBtn.h"
#include "riddles/LetterHolderBtn.h"
#include "riddles/RiddleSelection.h"
#include "riddles/RiddlesLevelController.h"
#include "support/GameHarness.h"
#include "support/RiddleFixture.h"

namespace riddle_testing {

class RiddleGameTest : public ::testing::Test {
protected:
    static constexpr float DEALT = 1.6f;   // every slot and board button has popped in
    static constexpr float MOVED = 0.35f;  // a letter has gone to its slot or come back

    // Screen 0 with the long-lived object, until the texts are ready.
    void Boot() {
        game.BootToTexts();
        Save().langEn = true;
    }
    // Opens riddle `index` (0-based) and lets its board pop in.
    void OpenRiddle(int index) {
        riddles::RiddleSelection::clickedRiddleIndex = index;
        game.LoadScreen(core::RIDDLE);
        game.Advance(DEALT);
    }

    static core::GameData& Save() { return core::DataController::Instance()->gameData; }
    static riddles::RiddlesLevelController& Riddle() {
        return *riddles::RiddlesLevelController::Instance();
    }
    static riddles::AnswerHolderBtn& Slot(int i) {
        return *Riddle().answerHolderBtns[static_cast<std::size_t>(i)];
    }
    static riddles::LetterHolderBtn& Board(int j) {
        return *Riddle().letterHolders[static_cast<std::size_t>(j)];
    }
    static std::string SlotText(int i) { return Slot(i).Letter()->text; }
    // The slots' letters side by side, '_' for an empty text.
    static std::string Slots() {
        std::string shown;
        for (std::size_t i = 0; i < Riddle().correctAnswer.size(); ++i)
            shown += SlotText(static_cast<int>(i)).empty() ? '_' : SlotText(static_cast<int>(i))[0];
        return shown;
    }
    // The first board button in board order showing `letter` that can be tapped; -1 when none.
    static int OnBoard(char letter) {
        for (std::size_t j = 0; j < Riddle().letterHolders.size(); ++j)
            if (Board(static_cast<int>(j)).Character() == letter &&
                Board(static_cast<int>(j)).IsOnBoard())
                return static_cast<int>(j);
        return -1;
    }
    // The first board button in board order showing `letter`, in a slot or not.
    static int FirstOnBoard(char letter) {
        for (std::size_t j = 0; j < Riddle().letterHolders.size(); ++j)
            if (Board(static_cast<int>(j)).Character() == letter) return static_cast<int>(j);
        return -1;
    }
    void TapBoard(int j) {
        game.Click("Canvas/Play/Board/Letter" + std::to_string(j));
        game.Advance(MOVED);
    }
    // Taps the board letters of `word` one after the other.
    void Spell(const std::string& word) {
        for (const char letter : word) {
            const int j = OnBoard(letter);
            ASSERT_GE(j, 0) << "no " << letter << " left on the board";
            TapBoard(j);
        }
    }
    // A letter that is not on the board at all.
    static char Absent() {
        for (char c = 'A'; c <= 'Z'; ++c)
            if (FirstOnBoard(c) < 0) return c;
        return '\0';
    }
    // Letters on the board that spell something other than the answer, of the answer's length.
    std::string WrongWord() {
        std::string word;
        const std::string& answer = Riddle().correctAnswer;
        for (std::size_t j = 0; j < Riddle().letterHolders.size() && word.size() < answer.size();
             ++j)
            word += Board(static_cast<int>(j)).Character();
        if (word == answer) std::swap(word[0], word[word.size() - 1]);
        return word;
    }
    void TapSlot(int i) {
        game.Click("Canvas/Play/Slots/Slot" + std::to_string(i));
        game.Advance(MOVED);
    }
    // What the object at `path` shows, is, and how large it is drawn; a test failure when missing.
    std::string Text(const std::string& path) { return game.TextOf(path); }
    bool Active(const std::string& path) { return game.IsActive(path); }
    float Scale(const std::string& path) {
        const engine::GameObject* object = game.FindObject(path);
        EXPECT_NE(object, nullptr) << path;
        return object ? object->rectTransform().localScale.x : -1.0f;
    }
    // How often a clip of the sound table was played, e.g. "sounds/letter.wav".
    int Plays(const char* clip) { return game.Plays(clip); }
    // The save file as the game wrote it.
    std::string SavedJson() {
        return fixtures::DecryptSave(game.saveDir() + "/" + core::Serializer::SAVE_FILE);
    }

    fixtures::RiddleDataDir data;
    testing_support::GameHarness game{{.dataDir = data.path()}};
};

}  // namespace riddle_testing
