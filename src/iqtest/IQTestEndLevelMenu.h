#pragma once
// The results panel of the IQ test screen: turns the right answers into an IQ (four points each),
// keeps the best IQ of the test in the save, and shows a title, the score counting up, the cursor
// on the IQ curve and a typed-out rating, with exit, restart and the solution for 2000 coins
// (bought once per test), which switches the screen into explanation mode. One per IQ test screen
// (singleton); dies with its screen.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace ui {
class Fade;
class SlidingPan;
}  // namespace ui

namespace economy {
class Rater;
class ShopPanManager;
}  // namespace economy

namespace core {
struct IQTestSaveData;
}

namespace iqtest {

class IQGraph;

class IQTestEndLevelMenu : public engine::Component,
                           public engine::SceneSingleton<IQTestEndLevelMenu> {
public:
    static constexpr int SOLUTION_PRICE = 2000;
    static constexpr float LETTER_DELAY = 0.05f;
    static constexpr float SCORE_COUNT_DURATION = 1.0f;
    static constexpr float GROW_DURATION = 0.2f;
    static constexpr const char* BOUGHT_CAPTION = "Solution";
    static constexpr const char* PRICED_CAPTION = "Solution :   <color=\"#f44336\">2000</color>";

    ui::SlidingPan* slidingPan = nullptr;  // of its own object, taken when first active
    // From the layout.
    ui::Fade* fade = nullptr;
    engine::RectTransform* iQScoreTitle = nullptr;
    engine::Text* iQScoreTitleText = nullptr;
    engine::RectTransform* iQscorePan = nullptr;
    engine::Text* iQScore = nullptr;
    engine::Text* informationText = nullptr;
    engine::RectTransform* exitBtn = nullptr;
    engine::RectTransform* restartBtn = nullptr;
    IQGraph* iQGraph = nullptr;
    economy::Rater* rater = nullptr;
    economy::ShopPanManager* shopPanManager = nullptr;
    engine::GameObject* submitBtn = nullptr;
    engine::GameObject* explanationBtn = nullptr;
    engine::Text* solutionText = nullptr;
    engine::GameObject* coinIcon = nullptr;
    std::string coinsShortIcon;  // of the toast that says why the shop opened

    // IQ = right answers / 25 × 100, truncated: four points per right answer.
    static int ComputeIQ(int correctAnswersCount);
    // The rating's language key: "range_1" (141 and above) to "range_7" (70 and below).
    static const char* RatingKey(int IQ);

    void ShowResultsMenu(int correctAnswersCount);
    void QuitIQTest();
    void Restart();
    void OnIQSolutionBtnClick();
    void ShowSolution();

protected:
    void Awake() override;

private:
    engine::Routine DisplayResults(int IQ);
    engine::Routine UpdateIQScoreDisplay(int IQ);
    engine::Routine ShowInforation(int IQ);
    static core::IQTestSaveData* SavedResult();

    std::string typedRating;  // the rating being typed out, kept so no copy is made per letter
};

}  // namespace iqtest
