#pragma once
// The first-play help pages: nine pages side by side on a strip that slides one page per tap of
// the arrows, with a row of page dots. Built from a template that Help copies when the pages are
// first shown; the copy dies with the level screen.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Color.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace quiz {

class IndicationsPan : public engine::Component {
public:
    static constexpr int PAGE_COUNT = 9;
    static constexpr float PAGE_WIDTH = 520.7f;  // distance between two pages on the strip
    static constexpr float SWIPE_DURATION = 0.3f;

    engine::RectTransform* contentRectTransform = nullptr;  // the strip, from the layout
    int swipeIndex = 0;                                     // page shown, 0 to 8
    engine::Button* nextBtn = nullptr;
    engine::Button* prevBtn = nullptr;
    std::vector<engine::Image*> toggles;  // one page dot per page
    // The pages on the strip. Only the page shown (and the one arriving) is active: nothing
    // clips the strip, so the others would show beside the panel.
    std::vector<engine::GameObject*> pages;
    engine::Color toggleOnColor{};   // from the layout
    engine::Color toggleOffColor{};  // from the layout

    // Bound to the arrows: left goes back a page, right forward.
    void OnSwipeBtnClick(bool left);

protected:
    void Start() override;

private:
    void ShowOnly(int page);
    void SwitchOnToggle(int page);
};

// The "Got it" button of the help pages: closes them through Help and gives the level back.
class GotItBtn : public engine::Component {
public:
    void OnGotItBtnClick();
};

}  // namespace quiz
