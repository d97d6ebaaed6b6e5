#pragma once
// The row of hearts (lives) of a level: a wrong answer hides the last one showing, a purchase may
// bring one back within the level's limit, and the count showing is the lives left. One per
// level screen (singleton; a second one destroys its own object); dies with its screen.

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class RectTransform;
}

namespace quiz {

class LevelHearts : public engine::Component, public engine::SceneSingleton<LevelHearts> {
public:
    static constexpr float SCALE_DURATION = 0.3f;
    // The keys of the refusals' texts ("You have enough Lives for now", "Maximum number of Lives").
    static constexpr const char* ENOUGH_LIVES = "lives_enough";
    static constexpr const char* MAXIMUM_LIVES = "lives_maximum";

    // From the layout: every heart in order (three in a new component), and the toasts' icon.
    std::vector<engine::RectTransform*> heartsAnim =
        std::vector<engine::RectTransform*>(3, nullptr);
    std::string heartIcon;
    std::vector<engine::RectTransform*> heartsAnimList;  // the hearts showing, in order

    void Init();
    void HideHeart();
    int GetActiveHeartsCount() const { return static_cast<int>(heartsAnimList.size()); }
    // True when a heart came back (the caller then charges it).
    bool OnHeartsBtnClick();

protected:
    void Awake() override;
};

}  // namespace quiz
