#pragma once
// The daily wheel of fortune: when its screen starts it checks, from the date kept in the
// preferences, whether a day has passed since the last prize was paid, and if so pops its panel
// in a second later, once no other panel is open. One tap on the turn button spins it for four
// seconds onto one of twelve sectors drawn at random (with reduced motion the wheel fades in at
// rest on that sector instead), and the sector's prize is added to the balance when the four
// seconds are up. Lives on the wheel's panel object, which stays active (at scale 0 while closed);
// dies with its screen.

#include <array>

#include "engine/anim/Tween.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace ui {
class SlidingPan;
}

namespace economy {

class CoinsDisplay;

class FortuneWheelManager : public engine::Component {
public:
    static constexpr const char* WHEEL_FIRST_TIME_KEY = "wheel_first_time";
    static constexpr const char* PLAY_DATE_KEY = "PlayDate";
    static constexpr float OPEN_DELAY = 1.0f;
    static constexpr float SPIN_DURATION = 4.0f;
    static constexpr float BUTTON_SCALE_DURATION = 0.3f;
    static constexpr int SECTOR_COUNT = 12;
    static constexpr float SECTOR_ANGLE = 30.0f;
    static constexpr float FIVE_TURNS = 1800.0f;
    // The prize of each sector: sector k is the one that rests under the pointer when the wheel
    // has turned k × 30° clockwise (resting angle −30k, reduced to one turn).
    static constexpr std::array<int, SECTOR_COUNT> SECTOR_PRIZES{500, 100, 30, 250, 100, 50,
                                                                 30,  50,  80, 300, 30,  80};

    ui::SlidingPan* slidingPan = nullptr;         // of its own object, taken when first active
    engine::RectTransform* turnButton = nullptr;  // from the layout; hidden by scaling to 0
    engine::RectTransform* exitBtn = nullptr;     // from the layout; grown in when the wheel stops
    engine::GameObject* Circle = nullptr;         // from the layout: the picture that turns
    CoinsDisplay* coinsDisplay = nullptr;         // from the layout
    engine::Text* line = nullptr;  // from the layout: the spin instruction, then what was won

    // The prize of a resting angle reduced to one turn (0, −30, …, −330 degrees).
    static int PrizeAtRestingAngle(float restingAngle);

    void OnTurnBtnClick();
    void TurnWheel();
    void OnWheelTurnEnd();
    int GiveAwardByAngle() const;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine OpenPanWithDelay();
    // The panel's line tells the prize in place of the instruction to spin.
    void ShowPrize(int prize);
    // The wheel's balance and every other coin display on screen count to the new balance.
    void ShowNewBalanceEverywhere();

    bool _isStarted = false;
    std::array<float, SECTOR_COUNT> _sectorsAngles{};
    float _finalAngle = 0.0f;
    float _startAngle = 0.0f;
    float _currentLerpRotationTime = 0.0f;  // times the payout; `spin` only shows the turn
    engine::Tween spin;
};

}  // namespace economy
