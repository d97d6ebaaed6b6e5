#include "economy/FortuneWheelManager.h"

#include <cmath>
#include <string>
#include <vector>

#include "core/AudioManager.h"
#include "core/DataController.h"
#include "core/Localized.h"
#include "economy/CoinsDisplay.h"
#include "economy/DailyAllowance.h"
#include "engine/anim/Tween.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "ui/Hierarchy.h"
#include "ui/Motion.h"
#include "ui/SlidingPan.h"

namespace economy {
namespace {
using engine::Prefs;
}  // namespace

int FortuneWheelManager::PrizeAtRestingAngle(float restingAngle) {
    const long sector = std::lround(-restingAngle / SECTOR_ANGLE) % SECTOR_COUNT;
    return SECTOR_PRIZES[static_cast<std::size_t>((sector + SECTOR_COUNT) % SECTOR_COUNT)];
}

void FortuneWheelManager::Start() {
    slidingPan = gameObject().GetComponent<ui::SlidingPan>();
    const DailyAllowance spin(PLAY_DATE_KEY);
    if (Prefs::GetInt(WHEEL_FIRST_TIME_KEY) == 0) {
        spin.MakeDue();  // the very first start offers the wheel
        Prefs::SetInt(WHEEL_FIRST_TIME_KEY, 1);
    }
    if (spin.IsDue()) StartRoutine(OpenPanWithDelay());
}

engine::Routine FortuneWheelManager::OpenPanWithDelay() {
    co_await engine::Wait(OPEN_DELAY);
    // Never over another panel (the shop, the options): it waits until the menu is clear.
    co_await engine::Until{[] {
        const ui::Hierarchy* backStack = ui::Hierarchy::Instance();
        return !backStack || backStack->size() <= 1;
    }};
    // The back key never closes the wheel, nor reaches the menu's entry below, which would quit
    // the game with the prize not yet paid.
    if (slidingPan) slidingPan->OpenPan([] {}, true);
}

void FortuneWheelManager::OnTurnBtnClick() {
    if (turnButton) ui::ScaleTo(*turnButton, 0.0f, BUTTON_SCALE_DURATION);
    TurnWheel();
}

void FortuneWheelManager::TurnWheel() {
    _currentLerpRotationTime = 0.0f;
    spin.Kill();
    for (std::size_t i = 0; i < _sectorsAngles.size(); ++i)
        _sectorsAngles[i] = SECTOR_ANGLE * static_cast<float>(i + 1);
    const float drawn =
        _sectorsAngles[static_cast<std::size_t>(engine::Random::Range(0, SECTOR_COUNT))];
    _isStarted = true;
    _finalAngle = -(drawn + FIVE_TURNS);
    if (!Circle) return;
    engine::RectTransform* circle = &Circle->rectTransform();
    const float from = _startAngle;
    const float to = _finalAngle;
    spin = ui::Animate(
        *circle, SPIN_DURATION,
        [circle, from, to](float a) {
            const float smootherstep = a * a * a * (a * (6.0f * a - 15.0f) + 10.0f);
            circle->rotation = from + (to - from) * std::fmin(std::fmax(smootherstep, 0.0f), 1.0f);
        },
        ui::MotionWay::In);
}

void FortuneWheelManager::Update() {
    if (!_isStarted) return;
    _currentLerpRotationTime += engine::Time::deltaTime;
    if (_currentLerpRotationTime <= SPIN_DURATION) return;
    _isStarted = false;
    _currentLerpRotationTime = SPIN_DURATION;
    _startAngle = std::fmod(_finalAngle, 360.0f);
    OnWheelTurnEnd();
}

void FortuneWheelManager::OnWheelTurnEnd() {
    if (exitBtn) ui::ScaleTo(*exitBtn, 1.0f, BUTTON_SCALE_DURATION);
    core::AudioManager::PlaySound(core::AudioManager::WHEEL_STOP_SOUND);
    const int prize = GiveAwardByAngle();
    if (core::DataController* data = core::DataController::Instance())
        data->gameData.AddCoins(prize);
    ShowPrize(prize);
    // The day's spin is spent once its prize is paid: a game closed before then offers it again.
    DailyAllowance(PLAY_DATE_KEY).Spend();
    ShowNewBalanceEverywhere();
    core::DataController::SaveCheckpoint();
}

void FortuneWheelManager::ShowPrize(int prize) {
    // The language cannot change under the open panel, and a closed one stays closed that day.
    if (!line) return;
    std::string text = core::Localized("wheel_won");
    core::FillIn(text, "{coins}", prize);
    line->Set(text);
}

void FortuneWheelManager::ShowNewBalanceEverywhere() {
    if (coinsDisplay) coinsDisplay->UpdateCoinsDisplay();
    std::vector<CoinsDisplay*> displays;
    for (std::size_t i = 0; i < scene().rootCount(); ++i)
        scene().root(i).GetComponentsInChildren(displays);
    for (CoinsDisplay* display : displays)
        if (display != coinsDisplay) display->UpdateCoinsDisplay();
}

int FortuneWheelManager::GiveAwardByAngle() const {
    return PrizeAtRestingAngle(_startAngle);
}

}  // namespace economy
