#pragma once
// Drives the level screen: the start screen, the questions one by one under the timer, the
// answers and hearts, the end of play with its stars, speed and attention written into the save,
// and the moves to the next level, a restart or the selection screen. What differs between a
// quiz level and an arithmetic test is its mode's (LevelMode). One per level screen (singleton; a
// second one destroys its own object); dies with its screen.

#include <span>
#include <vector>

#include "core/CatalogueData.h"
#include "core/ExplanationData.h"
#include "core/GameData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneSingleton.h"
#include "quiz/QuizLevelMode.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace ui {
class Fade;
class SimpleObjectPool;
}  // namespace ui

namespace economy {
class Rater;
}

namespace quiz {

class LevelElementsController;
class PausePan;
class MemorisePhase;

class LevelController : public engine::Component, public engine::SceneSingleton<LevelController> {
public:
    static constexpr float QUESTION_TIME = 60.0f;
    static constexpr float ARITHMETIC_TIME = 120.0f;
    static constexpr float ELIMINATE_DURATION = 0.4f;
    static constexpr float ELIMINATE_STEP = 0.02f;
    static constexpr float GROW_DURATION = 0.4f;
    static constexpr float GROW_STEP = 0.02f;
    // What is to be remembered comes in quickly: its seconds are counted from the start.
    static constexpr float MEMORISE_GROW_DURATION = 0.12f;
    static constexpr int SPEED_FACTOR = 3;
    static constexpr int ATTENTION_PER_ANSWER = 180;

    // The saved record (in the save state, updated in place) and the catalogue level played.
    core::LevelButtonData* currentLevelButtonData = nullptr;
    const core::LevelData* currentLevelData = nullptr;
    const core::CompleteQuestionData* completeQuestionData = nullptr;
    const std::vector<core::CompleteQuestionData>* questionsPool = nullptr;

    // From the layout.
    engine::GameObject* levelStartScreen = nullptr;
    engine::Image* timerDisk = nullptr;
    LevelElementsController* questionsContainerController = nullptr;
    LevelElementsController* answersContainerController = nullptr;
    ui::Fade* fade = nullptr;
    engine::GameObject* questionItemParent = nullptr;
    engine::GameObject* answerButtonParent = nullptr;
    ui::SimpleObjectPool* questionItemsObjectPool = nullptr;
    ui::SimpleObjectPool* answerButtonsObjectPool = nullptr;
    economy::Rater* rater = nullptr;
    PausePan* pausePan = nullptr;
    // Shows what a memory question asks to remember before it is asked; from the layout.
    MemorisePhase* memorisePhase = nullptr;

    bool isLevelActive = false;
    int currentQuestionIndex = 0;
    int correctAnswersCount = 0;
    float timeLimit = QUESTION_TIME;
    float timeRemaining = 0.0f;
    float speed = 0.0f;
    bool arithmetic = false;  // the screen plays an arithmetic test
    std::vector<engine::GameObject*> questionItemObjects;
    std::vector<engine::GameObject*> answerButtonObjects;

    // Prepares the chosen level or test and shows the start screen.
    void InitLevel();
    void ShowStarScreen();
    // Play from the first question; raised by the start screen when its count-down ends.
    void RestartLevel();
    // The question at currentQuestionIndex: its memorise phase first when it has one.
    void ShowQuestion();
    // The question itself, its clock starting now; the memorise phase raises it at its end, while
    // the level is being played.
    void AskQuestion();
    // Puts these items in the question area, on the memorise phase's grid, without answers.
    void ShowMemorised(std::span<const core::QuestionItemData> items);
    bool IsMemorising() const;
    void LoadNextQuestion();
    // An answer was given, or the time ran out (false). Ignored while the level is inactive.
    void OnAnswerButtonClick(bool isCorrect);
    void OnCorrectionIconAnimEnd();
    void EndLevel();
    // A fresh 120 s and every heart back, for a test that goes on or starts again.
    void ContinuePlayingArithmeticTest();
    void LoadNextLevel();
    // The test holds too few stars to open the level after this one (the levels list's rule).
    bool IsNextLevelLocked() const;
    void GoToSelectionMenu();
    void QuitGame();
    // The back key with no panel open: leaves from the start screen, where nothing is played
    // yet; once play has begun it opens the pause panel, so no key throws a level away. Pressed
    // between questions, the panel opens as soon as the next one is in play.
    void OnBackKey();
    bool IsBuyHeartAllowed() const;
    void SetLevelActive(bool isActive) { isLevelActive = isActive; }
    bool IsLevelActive() const { return isLevelActive; }
    float TimeFill() const;  // time left over the limit, within 0..1

    // Help effects; the help options decide when they apply and charge the coins.
    void OnSkipBtnClick();
    void OnFifityBtnClick();
    void OnVoteBtnClick();
    engine::Routine EliminateHalfAnswers();
    engine::Routine ScaleUpRandomly(std::vector<engine::GameObject*> list,
                                    float duration = GROW_DURATION);
    // The explanation of the question on screen (categories with explanations), its expIndex set
    // to the question; an empty text, logged, when the language file has none for it.
    core::ExplanationItem FetchExplanationData() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    // Back from the background, a level in play waits under its pause panel.
    void OnApplicationPause(bool paused) override;

private:
    void ClearQuestion();
    // Plays the question on screen, after the help pages on a first play.
    void StartPlay();
    void UpdateTimeDisplay();
    // The indices 0..count-1 in a random order: each gets a random key, sorted by key.
    static std::vector<std::size_t> RandomOrder(std::size_t count);

    // The rules of what is played: the quiz level's, or the arithmetic test's found on this object.
    LevelMode* mode = nullptr;
    QuizLevelMode quizLevel;
    engine::RoutineId growQuestions = 0;  // entrance of the question on screen
    engine::RoutineId growAnswers = 0;
    engine::RoutineId eliminateAnswers = 0;
    // Answers taken away by a fifty-fifty on this question: the entrance must not grow them back.
    std::vector<engine::GameObject*> eliminatedAnswers;
    // The back key asked for the pause panel while it could not open.
    bool pauseAsked = false;
};

}  // namespace quiz
