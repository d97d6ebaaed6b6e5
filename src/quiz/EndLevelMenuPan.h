#pragma once
// The results panel of a quiz level: stars, speed, attention and their mean counting up, the
// coins of a first starred play, a headline and a line of encouragement, the end-of-test banner,
// and next level, restart and exit. One per level screen (singleton; a second one destroys its
// own object); dies with its screen.

#include <vector>

#include "engine/scene/Routine.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/ui/Color.h"
#include "quiz/MenuNavigation.h"
#include "quiz/ResultData.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace drawing {
class DrawDisplayer;
}

namespace economy {
class CoinsCounter;
class CoinsDisplay;
}  // namespace economy

namespace quiz {

class EndLevelMenuPan : public MenuNavigation, public engine::SceneSingleton<EndLevelMenuPan> {
public:
    static constexpr int LEVEL_COINS = 150;
    static constexpr float SCORE_DURATION = 1.5f;
    static constexpr float MAX_SCORE = 900.0f;
    static constexpr float STAR_DURATION = 0.3f;
    static constexpr float STAR_WAIT = 0.5f;
    static constexpr float TEST_END_DELAY = 0.2f;
    static constexpr engine::Color HIGH_SCORE_COLOR{32, 147, 238, 255};
    static constexpr engine::Color BETTER_COLOR{74, 171, 78, 255};

    ResultData resultData;
    // From the layout.
    std::vector<engine::RectTransform*> stars;
    engine::Text* speedText = nullptr;
    engine::Image* speedFill = nullptr;
    engine::Text* attentionText = nullptr;
    engine::Image* attentionFill = nullptr;
    engine::Text* flexibilityText = nullptr;
    engine::Image* flexibilityFill = nullptr;
    drawing::DrawDisplayer* drawDisplayer = nullptr;
    engine::GameObject* coinsCounterObject = nullptr;
    economy::CoinsDisplay* coinsDisplay = nullptr;
    engine::Text* mention = nullptr;
    engine::Text* description = nullptr;
    economy::CoinsCounter* coinsCounter = nullptr;
    engine::Button* nextBtn = nullptr;
    // Shown on the next button when it leads back to the levels list (the next level is locked).
    engine::GameObject* nextLock = nullptr;
    ui::SlidingPan* testEnd = nullptr;
    engine::Text* testType = nullptr;

    void OnLevelEnd(ResultData data);
    void OnNextBtnClicked();
    void OnLerpEnd(bool center) override;

protected:
    void Awake() override;

private:
    void Init();
    void UpdateEndLevelMenuResults();
    engine::Routine UpdateEndLevelScores(int value, engine::Image* fill, engine::Text* valueText);
    engine::Routine ShowStars();
    engine::Routine ShowTestEnd();
};

}  // namespace quiz
