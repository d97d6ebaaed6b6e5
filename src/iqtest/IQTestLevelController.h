#pragma once
// Runs one IQ test on the IQ test screen: the 40 questions paged freely, one choice kept per
// question, the countdown that ends the test with the submit button, and the hand-over of the
// right answers to the results. After the solution is bought it shows the same questions again in
// explanation mode. One per screen (singleton; a second one destroys its own object); dies with
// its screen, so a restart starts from a fresh controller.

#include <string>
#include <vector>

#include "core/IQTestContent.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class GameObject;
class Gradient;
class Text;
}  // namespace engine

namespace ui {
class ConfirmDialog;
class Fade;
class SimpleObjectPool;
}  // namespace ui

namespace iqtest {

class IQTestDataController;
class IQTestEndLevelMenu;
class IQTestLayoutManager;
class IQTestPageIndicator;
class IQTestTimer;

class IQTestLevelController : public engine::Component,
                              public engine::SceneSingleton<IQTestLevelController> {
public:
    static constexpr int QUESTION_COUNT = 40;

    // From the layout.
    IQTestDataController* iQTestDataController = nullptr;
    engine::GameObject* questionItemsParent = nullptr;
    engine::GameObject* answerItemsParent = nullptr;
    ui::SimpleObjectPool* questionItemsObjectPool = nullptr;
    ui::SimpleObjectPool* answerButtonsObjectPool = nullptr;
    engine::Text* questionText = nullptr;
    IQTestPageIndicator* pageIndicator = nullptr;
    IQTestTimer* testTimer = nullptr;
    IQTestEndLevelMenu* iQTestEndLevel = nullptr;
    IQTestLayoutManager* iQTestLayoutManager = nullptr;
    ui::Fade* fade = nullptr;
    engine::Gradient* backgroundGradient = nullptr;
    // Asked before a running test is left, and before one is submitted with questions unanswered.
    ui::ConfirmDialog* leaveDialog = nullptr;
    ui::ConfirmDialog* submitDialog = nullptr;

    const core::IQTestLevelData* currentLevelData = nullptr;
    const core::IQTestCompleteQuestionData* completeQuestionData = nullptr;
    const std::vector<core::IQTestCompleteQuestionData>* questionsPool = nullptr;
    int currentQuestionIndex = 0;
    std::vector<engine::GameObject*> spawnedQuestionItems;
    std::vector<engine::GameObject*> spawnedAnswerButtons;
    bool isInExplanationMode = false;
    // Entry i: the answer chosen for question i is right. Unanswered questions count as wrong.
    std::vector<bool> correctAnswers = std::vector<bool>(QUESTION_COUNT, false);

    void InitLevel();
    void ShowQuestion();
    void LoadNextQuestion();
    void LoadPreviousQuestion();
    // Page 1 and question 0: where explanation mode begins.
    void LoadFirstQuestion();
    void OnAnswerButtonClick(bool isCorrect);
    // Ends the test, after asking when questions are still unanswered.
    void SubmitTest();
    // The back key's action and the home button's: leaves for the main menu, after asking while
    // the test runs.
    void QuitTest();
    // Questions with no answer chosen.
    int UnansweredCount() const;
    void IsLevelEnd();
    void EndLevel();
    void SetupTheme();
    // The explanation of the question on screen, in the game's language.
    const std::string& GetExplanationText() const;

protected:
    void Awake() override;
    void Start() override;
    // Number keys 1 to 6 choose the answer at that place on the page, as a tap would.
    void Update() override;

private:
    void LeaveFor(int screen);
    bool IsTestRunning() const;
    void CloseDialogs();
    static bool English();
};

}  // namespace iqtest
