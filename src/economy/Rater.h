#pragma once
// The prompt that asks the player, now and then, to rate the game in the store: a countdown kept
// in the preferences decides when it shows, and it never shows again once the player has rated.
// Lives on the prompt panel's object (which must be active when its screen loads, so it hides
// itself before the first occasion); dies with its screen.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Routine.h"

namespace ui {
class SlidingPan;
}

namespace economy {

class Rater : public engine::Component {
public:
    static constexpr const char* RATED_KEY = "rated";
    static constexpr const char* FIRST_TIME_KEY = "first_time";
    static constexpr const char* COUNTER_KEY = "CounterRater";
    static constexpr float SHOW_DELAY = 1.0f;

    ui::SlidingPan* raterObj = nullptr;
    int initialLaunchCount = 0;       // layout setting
    int remindLaterLaunchCount = 20;  // layout setting

    // An occasion to ask: shows the prompt when it is due, unless the player has rated.
    void OpenRater();
    // The same occasion at a panel that must stay in view: a due prompt waits until `covered`
    // has gone. One never shown (the screen left first) stays due for the next occasion.
    void OpenRaterOnceGone(ui::SlidingPan& covered);
    void ShowAPIRateFinal();
    // Counts the occasion down; true when the prompt is due.
    bool CanShowRateIt();
    void OnRateBtnClick();
    void OnRemindMeBtnClick();
    static std::string GetRateURL();

protected:
    void Awake() override;

private:
    bool IsDue();
    void Show();
    engine::Routine RateAppShow();

    engine::Subscription coveredGone;
};

}  // namespace economy
