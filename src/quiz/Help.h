#pragma once
// The help options of a level screen: the row of help buttons bought with coins (time freeze,
// fifty-fifty, audience vote, skip, extra heart, explanation), their prices, toasts and effects,
// the per-question state, and the first-play help pages shown once per save. One per level
// screen (singleton; a second one destroys its own object); dies with its screen.

#include <string>

#include "core/ExplanationData.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace economy {
class CoinsDisplay;
}

namespace ui {
class DarkBackgroundFader;
}

namespace quiz {

class ExplanationBtn;
class ExplanationPan;
enum class HelpOption : int;

class Help : public engine::Component, public engine::SceneSingleton<Help> {
public:
    static constexpr float freezeInterval = 15.0f;
    static constexpr float INDICATIONS_DELAY = 0.3f;       // before the copy is made
    static constexpr float INDICATIONS_OPEN_DELAY = 0.4f;  // between the copy and its opening

    // From the layout. The help pages' template must carry a SlidingPan on its root.
    ExplanationPan* explanationPan = nullptr;
    ExplanationBtn* explanationBtn = nullptr;
    engine::Prefab indicationsPan;
    engine::GameObject* indicationParent = nullptr;
    ui::DarkBackgroundFader* darkBackgroundFader = nullptr;
    economy::CoinsDisplay* coinsDisplay = nullptr;
    engine::Button* timeBtn = nullptr;
    engine::Button* fiftyBtn = nullptr;
    engine::Button* voteBtn = nullptr;
    engine::Button* skipBtn = nullptr;
    engine::Button* heartBtn = nullptr;
    engine::Button* expBtn = nullptr;
    // Toast icons (sprite paths).
    std::string timeAdditionIcon, fiftyIcon, voteIcon, skipIcon, heartIcon, explanationIcon;

    bool isTimeFrozen = false;  // the timer stands still (counted in frozenTime)
    bool explaining = false;    // an explanation was shown: the timer stays stopped
    float frozenTime = 0.0f;
    // Options used on the question on screen.
    bool time = false;
    bool fifty = false;
    bool vote = false;
    bool skip = false;
    bool explanation = false;
    bool isAlreadyExplained = false;
    engine::GameObject* indicationObj = nullptr;  // the copy of the help pages, once made
    core::ExplanationItem explanationItem;        // of the question on screen (categories 0 and 1)

    // The help buttons' tap handlers. A price the balance cannot pay opens the in-level shop.
    void OnTimeBtnClick();
    void OnFiftyBtnClick();
    void OnVoteBtnClick();
    void OnSkipBtnClick();
    void OnHeartBtnClick();
    void OnExplanationBtnClick();

    // Fresh options for a new question; a clock that spans the questions (an arithmetic test's)
    // keeps a running freeze.
    void InitAtNewQuestion(bool clockSpansQuestions);
    // Starts ShowIndicationsPan on this component.
    void ShowIndications();
    // Waits, marks the pages as seen in the save, copies them and opens them over a dimmed screen.
    engine::Routine ShowIndicationsPan();
    // Closes the help pages and gives the level back.
    void OnGotItBtnClick();

    // Stops the timer for the question, shows the free vote bars and the explanation, and uses up
    // every other option of the question.
    void ShowExplanation(const core::ExplanationItem& item);
    // Lights up the buttons the balance can pay for.
    void UpdateHelpBtnState();
    // Charges the option and shows that it was bought.
    void HandleHelpBtnClick(HelpOption helpOption);
    void OnHelpBtnClick(HelpOption helpOption);

protected:
    void Awake() override;
    void Update() override;

private:
    // Whether a tap may buy help now: only while the level takes answers, so nothing is bought
    // (or skipped twice) during an answer's correction or under a panel.
    static bool LevelTakesHelp();
    // The balance pays the option; otherwise the in-level shop opens.
    static bool CanPay(HelpOption helpOption);
    engine::Routine ClearSkip();
    // The saved flag of a question's explanation in the level played (false when the save has
    // none).
    static bool IsExplained(int expIndex);
    static void SetExplained(int expIndex);
};

}  // namespace quiz
