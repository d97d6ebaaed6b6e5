#pragma once
// The real level screen in the headless harness, on the game's own data: opens a level of the
// loaded catalogue past screen 0, plays it through the answer buttons and reads the save state.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataController.h"
#include "core/LocalizationManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "menus/SelectionManager.h"
#include "quiz/AnswerButtonHolder.h"
#include "quiz/LevelController.h"
#include "quiz/LevelHearts.h"
#include "screens/Screens.h"
#include "support/GameHarness.h"

namespace level_testing {

class LevelScreenTest : public ::testing::Test {
protected:
    static constexpr float START_SCREEN = 2.1f;  // the count-down and a frame
    static constexpr float GROWN = 0.6f;         // every item has grown in
    static constexpr float ICON = 0.8f;          // the correction icon has finished

    // Boots the game, settles the first-play help pages as seen unless asked, and opens the level.
    void Open(int category, int test, int level, bool helpSeen = true) {
        Boot();
        Data().gameData.areIndicationsShown = helpSeen;
        Data().gameData.areArithmeticIndicationsShown = helpSeen;
        menus::SelectionManager::clickedCategoryIndex = category;
        menus::SelectionManager::clickedTestIndex = test;
        menus::SelectionManager::clickedLevelButtonIndex = level;
        game.LoadScreen(screens::LEVEL);
    }
    // Opens the level and plays up to its first question, grown in.
    void Start(int category, int test, int level) {
        Open(category, test, level);
        game.Advance(START_SCREEN + GROWN);
    }

    // Screen 0 with the long-lived object, until the texts are ready.
    void Boot() { game.BootToTexts(); }
    core::DataController& Data() { return *core::DataController::Instance(); }
    quiz::LevelController& Level() { return *quiz::LevelController::Instance(); }
    int Hearts() { return quiz::LevelHearts::Instance()->GetActiveHeartsCount(); }
    core::LevelButtonData& Saved(int category, int test, int level) {
        return Data()
            .gameData.categoryDataSavedList[static_cast<std::size_t>(category)]
            .testItemDataSavedList[static_cast<std::size_t>(test)]
            .levelButtonDataList[static_cast<std::size_t>(level)];
    }
    std::size_t LevelCount(int category, int test) {
        if (!core::DataController::Instance()) Boot();
        return Data()
            .tests[static_cast<std::size_t>(category)]
            .testItemData[static_cast<std::size_t>(test)]
            .levelDataList.size();
    }

    quiz::AnswerButtonHolder* Button(bool correct) {
        for (engine::GameObject* object : Level().answerButtonObjects) {
            auto* holder = object->GetComponent<quiz::AnswerButtonHolder>();
            if (holder && holder->answerButtonData.isCorrect == correct) return holder;
        }
        ADD_FAILURE() << "no " << (correct ? "right" : "wrong") << " answer on screen";
        return nullptr;
    }
    // Taps an answer button like a finger, then lets the correction icon finish.
    void Answer(bool correct, float waitAfter = ICON) {
        Tap(Button(correct)->gameObject());
        game.Advance(waitAfter);
    }
    void Tap(engine::GameObject& object) { game.Click(object); }
    // Taps an answer of the question on screen with exactly `timeLeft` seconds on the clock when
    // the tap lands, then lets the icon finish and the next question grow in.
    void AnswerWith(bool correct, float timeLeft) {
        game.Click(Button(correct)->gameObject(), [&] { Level().timeRemaining = timeLeft; });
        game.Advance(ICON + GROWN);
    }
    // Plays the level on screen with R (right) and W (wrong) answers, each with `timeLeft` s left.
    void Play(const std::string& answers, float timeLeft = 30.0f) {
        for (const char answer : answers) AnswerWith(answer == 'R', timeLeft);
    }
    // Waits for the next question to have grown in.
    void NextQuestion() { game.Advance(GROWN); }
    std::string TextOf(const std::string& path) { return game.TextOf(path); }
    bool Active(const std::string& path) { return game.IsActive(path); }

    bool Shown(const std::string& path) { return game.IsShown(path); }

    testing_support::GameHarness game;

private:
    // The way out of a level; what the selection screen shows is none of these tests' business.
    const bool selectionRegistered = [this] {
        game.scene().RegisterScreen(screens::SELECTION,
                                    [](engine::Scene& scene) { scene.CreateObject("Selection"); });
        return true;
    }();
};

}  // namespace level_testing
