#pragma once
// The real IQ test screens in the headless harness, on a fixture data folder of IQ tests: boots
// past screen 0, opens a test, answers by tapping the answer buttons, pages with the bar's
// buttons and reads the results and the save state.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/DataController.h"
#include "core/LocalizationManager.h"
#include "engine/platform/Locale.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "iqtest/IQTestDataController.h"
#include "iqtest/IQTestItemHolders.h"
#include "iqtest/IQTestLevelController.h"
#include "iqtest/IQTestPageIndicator.h"
#include "iqtest/IQTestSelectionManager.h"
#include "iqtest/IQTestTimer.h"
#include "screens/Screens.h"
#include "support/GameHarness.h"
#include "support/IQTestFixture.h"

namespace iq_testing {

class IQTestScreenTest : public ::testing::Test {
public:
    static constexpr float RESULTS_SHOWN = 5.0f;  // the whole results sequence has run

    explicit IQTestScreenTest(const std::optional<engine::JsonValue>& tests = fixtures::IQTests())
        : data(tests), game({.dataDir = data.path()}) {}
    ~IQTestScreenTest() override { engine::Locale::Override(""); }

protected:
    // Screen 0 with the long-lived object, until the texts are ready.
    void Boot(const std::string& language = "en") {
        engine::Locale::Override(language);
        game.BootToTexts();
    }
    // Boots unless booted, then opens test `index` on screen 5.
    void Open(int index = 0) {
        if (!core::LocalizationManager::Instance()) Boot();
        iqtest::IQTestSelectionManager::clickedIQtestIndex = index;
        game.LoadScreen(screens::IQ_TEST);
        game.Frames(1);
    }

    iqtest::IQTestLevelController& Level() { return *iqtest::IQTestLevelController::Instance(); }
    core::GameData& Save() { return core::DataController::Instance()->gameData; }
    core::IQTestSaveData& Saved(int test = 0) {
        return Save().iQTestSaveDataList[static_cast<std::size_t>(test)];
    }
    int Page() { return Level().currentQuestionIndex; }
    int AnswerCount() { return static_cast<int>(Level().spawnedAnswerButtons.size()); }
    int RightAnswer() { return fixtures::RightIQAnswer(Page(), AnswerCount()); }
    int WrongAnswer() { return (RightAnswer() + 1) % AnswerCount(); }
    iqtest::IQTestAnswerButtonHolder& Answer(int i) {
        return *Level()
                    .spawnedAnswerButtons[static_cast<std::size_t>(i)]
                    ->GetComponent<iqtest::IQTestAnswerButtonHolder>();
    }
    // The highlight of answer i, 0..1.
    float Highlight(int i) { return static_cast<float>(Answer(i).selectedImg->color.a) / 255.0f; }
    // The chosen answer's mark, the cue besides the tint.
    bool Marked(int i) { return Answer(i).selectedMark->activeSelf(); }
    // The correction mark of answer i: "" (none), "right" (a green tick) or "wrong" (a red cross).
    std::string Mark(int i) {
        const iqtest::IQTestAnswerButtonHolder& holder = Answer(i);
        if (!holder.correctionImg->gameObject().activeSelf()) return "";
        return holder.correctionIcon->sprite == holder.correctSprite ? "right" : "wrong";
    }

    void Tap(engine::GameObject& object) { game.Click(object); }
    void TapAnswer(int i) { Tap(Answer(i).gameObject()); }
    void Next() { game.Click("Canvas/BottomBar/NextButton"); }
    void Previous() { game.Click("Canvas/BottomBar/PreviousButton"); }
    static constexpr float DIALOG_SHOWN = 0.35f;  // a confirmation has popped in
    // Submits, confirming past the question about unanswered questions when it comes.
    void Submit() {
        const bool asks = Level().UnansweredCount() > 0;
        game.Click("Canvas/BottomBar/SubmitButton");
        if (!asks) return;
        game.Advance(DIALOG_SHOWN);
        game.Click("Canvas/SubmitDialog/ConfirmButton");
    }
    // Answers the first `right` questions right, the next `wrong` ones wrong, then submits and
    // lets the results play out.
    void Play(int right, int wrong = 0) {
        for (int q = 0; q < right + wrong; ++q) {
            TapAnswer(q < right ? RightAnswer() : WrongAnswer());
            if (q + 1 < right + wrong) Next();
        }
        Submit();
        game.Advance(RESULTS_SHOWN);
    }

    std::string TextOf(const std::string& path) { return game.TextOf(path); }
    bool Active(const std::string& path) { return game.IsActive(path); }
    bool Shown(const std::string& path) { return game.IsShown(path); }

    fixtures::IQTestDataDir data;
    testing_support::GameHarness game;
};

}  // namespace iq_testing
