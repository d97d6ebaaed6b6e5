#pragma once
// The panel at the end of an arithmetic test: the score counting up, the test's best score, and
// three ways on: continue the same test after a rewarded video (fresh clock and hearts, score
// and question kept), start again, or leave. One per level screen of a test (singleton; a second
// one destroys its own object); dies with its screen.

#include <string>

#include "economy/ShowResult.h"
#include "engine/scene/SceneSingleton.h"
#include "quiz/MenuNavigation.h"
#include "quiz/ResultData.h"

namespace engine {
class Text;
}

namespace ui {
class ValueUpdater;
}

namespace quiz {

class ArithmeticEndLevel : public MenuNavigation,
                           public engine::SceneSingleton<ArithmeticEndLevel> {
public:
    // From the layout.
    ui::ValueUpdater* scoreUpdater = nullptr;
    engine::Text* bestScoreText = nullptr;
    std::string videoIcon;  // the toast's icon when no video can be shown

    ResultData resultData;  // Attention carries the score

    void OnTestEnd(ResultData data);
    void OnLerpEnd(bool center) override;
    void OnRewardedContinueBtnClick();
    void OnVideoResult(economy::ShowResult showResult);

protected:
    void Awake() override;

private:
    void UpdateScores();
    void ContinuePlaying();
    void ShowBestScore();
};

}  // namespace quiz
