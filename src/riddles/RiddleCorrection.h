#pragma once
// The panel that answers a judged riddle: it drops from the top over a darkened screen, names the
// result, shows the coins won or lost on a riddle not solved before, and offers home with next
// (right) or retry (wrong). After the last riddle answered right the end panel opens instead.
// Lives on the panel's object of the riddle screen, which waits above the visible area; dies with
// the screen.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "ui/Hierarchy.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine
namespace economy {
class CoinsCounter;
}
namespace ui {
class DarkBackgroundFader;
class Fade;
class SlidingPan;
}  // namespace ui

namespace riddles {

class RiddlesLevelController;

class RiddleCorrection : public engine::Component {
public:
    static constexpr float DROP_DURATION = 0.5f;
    static constexpr float STEP_WAIT = 0.4f;
    static constexpr float BUTTON_GROW = 0.3f;
    static constexpr float HIDDEN_MARGIN = 50.0f;  // above the top edge when out of view

    engine::RectTransform* riddleCorrection = nullptr;  // its own, taken when first active
    // From the layout.
    ui::DarkBackgroundFader* darkBackgroundFader = nullptr;
    RiddlesLevelController* riddlesLevelController = nullptr;
    ui::SlidingPan* riddleEnd = nullptr;
    ui::Fade* fade = nullptr;
    engine::Text* congrat = nullptr;
    engine::Text* description = nullptr;
    economy::CoinsCounter* coinsCounter = nullptr;
    engine::GameObject* coinsContaienr = nullptr;
    engine::Text* sign = nullptr;
    engine::RectTransform* homeBtn = nullptr;
    engine::RectTransform* nextBtn = nullptr;
    engine::RectTransform* restartBtn = nullptr;

    void CorrectRiddle(bool isCorrect, bool isQuestionAlreadeyAnswered);
    engine::Routine ShowUI(bool isCorrect, bool isQuestionAlreadeyAnswered);
    void OnNextBtnClick();
    void OnRestartBtnClick();
    void OnHomeBtnClick();
    void InitBtns();

protected:
    void Start() override;

private:
    // Sends the panel back up; false when it was not shown (a second tap while it leaves).
    bool Leave();
    float Height() const;

    bool isShown = false;
    // While a miss is shown the back key tries again; 0 otherwise.
    ui::Hierarchy::EntryId missEntry = 0;
};

}  // namespace riddles
