#pragma once
// The riddle selection dial: one riddle number at a time in a frame between a next and a previous
// button, coloured (and marked with a check or a padlock) as solved, next to solve or locked. A
// tap on the number opens that riddle unless it is locked; the dial opens on the first unsolved
// riddle. One per riddle selection screen; dies with it, except the chosen riddle, kept for the
// riddle screen in clickedRiddleIndex.

#include "core/RiddleLimits.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace ui {
class Fade;
}

namespace riddles {

class RiddleSelection : public engine::Component {
public:
    static constexpr int LAST_RIDDLE_INDEX = core::RIDDLE_COUNT - 1;
    static constexpr engine::Color SOLVED_COLOR{75, 176, 80, 255};
    static constexpr engine::Color NEXT_COLOR{30, 136, 229, 255};
    static constexpr engine::Color LOCKED_COLOR{108, 119, 136, 255};
    static constexpr float TURN_ANGLE = 60.0f;
    static constexpr float TURN_DURATION = 0.2f;

    // The riddle chosen, read by the riddle screen.
    static inline int clickedRiddleIndex = 0;

    // From the layout.
    engine::Image* nbrContour = nullptr;  // carries the number button
    engine::Button* nextBtn = nullptr;
    engine::Button* previousBtn = nullptr;
    engine::Text* nbr = nullptr;
    ui::Fade* fade = nullptr;
    engine::GameObject* solvedMark = nullptr;  // the check shown on a solved riddle
    engine::GameObject* lockedMark = nullptr;  // the padlock shown on a locked riddle
    // The turning rectangles: the frame's and the two buttons' backgrounds.
    engine::RectTransform* nbrContourTransform = nullptr;
    engine::RectTransform* nextBtnTranform = nullptr;
    engine::RectTransform* previousBtnTransform = nullptr;

    engine::Button* selectionBtn = nullptr;  // found on the frame when the screen starts
    int lastSolvedRiddle = -1;
    int currentIndex = 0;

    void Next();
    void Previous();
    void OnRiddleNbrClick();
    void OnBackBtnClick();
    void UpdateDisplay();
    void TurnBtns(bool next);

protected:
    void Start() override;

private:
    bool IsLocked() const { return currentIndex > lastSolvedRiddle + 1; }

    engine::Tween turns[3];
};

}  // namespace riddles
