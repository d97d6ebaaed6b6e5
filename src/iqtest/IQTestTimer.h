#pragma once
// The countdown of an IQ test: 50 minutes, a bar that empties over the last 40 of them, the
// minutes and seconds left, and the ticking of the last ten seconds. It ends the test by raising
// IsLevelEnd, on time-out or when the player submits. Lives on the bar's object of the IQ test
// screen; dies with it.

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace iqtest {

class IQTestTimer : public engine::Component {
public:
    using LevelEnd = engine::Event<>;

    static constexpr float TEST_TIME = 3000.0f;
    // The bar stands for the last 40 minutes: it stays full through the first ten.
    static constexpr float BAR_TIME = 2400.0f;
    static constexpr float TICKING_TIME = 10.0f;

    engine::Image* timerBar = nullptr;  // the image of its own object, taken when first active
    engine::Text* timeText = nullptr;   // from the layout
    float timeRemaining = TEST_TIME;
    bool isLevelActive = true;
    bool clockTicking = false;
    LevelEnd IsLevelEnd;

    // Submission: the countdown stops for good and the test ends.
    void StopTimer();
    void UpdateTimeDisplay();
    // "minutes : seconds", both whole and without leading zeros ("49 : 7"), written into out.
    static void FormatTime(float seconds, char (&out)[24]);

protected:
    void Start() override;
    void Update() override;

private:
    // Time-out and submission alike: the countdown and its ticking stop and the test ends.
    void EndCountdown();
};

}  // namespace iqtest
