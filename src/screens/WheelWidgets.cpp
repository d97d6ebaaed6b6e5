#include "screens/WheelWidgets.h"

#include <cmath>
#include <numbers>
#include <string>

#include "economy/CoinsDisplay.h"
#include "economy/FortuneWheelManager.h"
#include "screens/LevelWidgets.h"
#include "screens/MenuWidgets.h"
#include "ui/SlidingPan.h"

namespace screens {
namespace {
using economy::FortuneWheelManager;

constexpr engine::Vec2 CARD_SIZE{640.0f, 1010.0f};
constexpr float WHEEL_SIZE = 540.0f;
constexpr float WHEEL_Y = -580.0f;  // the wheel's centre, from the card's top
// Where the numbers stand, from the wheel's centre: in the outer part of each sector, clear of
// the coin drawn nearer the hub.
constexpr float PRIZE_RADIUS = 180.0f;
constexpr engine::Vec2 PRIZE_SIZE{110.0f, 56.0f};
constexpr float PRIZE_FONT_SIZE = 40.0f;
constexpr int JACKPOT = 500;  // its sector is amber: the only light one, written in dark ink

// The wheel's picture, turned by the manager, with each sector's prize written across it so it
// reads upright when the sector comes under the pointer; `lowered` makes way for the text above.
engine::GameObject& MakeWheel(engine::GameObject& card, float lowered) {
    engine::GameObject& wheel = card.CreateChild("Wheel");
    theme::Place(wheel.rectTransform(), {0.5f, 1.0f}, {WHEEL_SIZE, WHEEL_SIZE}, {0.0f, 0.0f});
    wheel.rectTransform().pivot = {0.5f, 0.5f};
    wheel.rectTransform().anchoredPosition = {0.0f, WHEEL_Y - lowered};
    engine::Image& circle = theme::MakeIcon(wheel, "Circle", "sprites/wheel/wheel.svg");
    circle.rectTransform().Stretch();
    for (int k = 0; k < FortuneWheelManager::SECTOR_COUNT; ++k) {
        const int prize = FortuneWheelManager::SECTOR_PRIZES[static_cast<std::size_t>(k)];
        engine::Text& label = theme::MakeLabel(
            circle.gameObject(), "Prize" + std::to_string(k), std::to_string(prize),
            PRIZE_FONT_SIZE, prize == JACKPOT ? theme::TEXT_DARK : theme::TEXT_LIGHT);
        label.bold = true;
        label.wrap = false;
        // Sector k sits k × 30° counter-clockwise from the top of the picture.
        const float degrees = FortuneWheelManager::SECTOR_ANGLE * static_cast<float>(k);
        const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
        engine::RectTransform& rect = label.rectTransform();
        rect.sizeDelta = PRIZE_SIZE;
        rect.anchoredPosition = {-PRIZE_RADIUS * std::sin(radians),
                                 PRIZE_RADIUS * std::cos(radians)};
        rect.rotation = degrees;
    }
    engine::Image& pointer = theme::MakeIcon(wheel, "Pointer", "sprites/wheel/pointer.svg");
    theme::Place(pointer.rectTransform(), {0.5f, 1.0f}, {72.0f, 96.0f}, {0.0f, 30.0f});
    return circle.gameObject();
}
}  // namespace

economy::FortuneWheelManager& MakeWheelPanel(engine::GameObject& canvas,
                                             ui::DarkBackgroundFader& backdrop) {
    constexpr float TEXT_HEIGHT = 80.0f;
    const float grown = theme::ParagraphGrowth(TEXT_HEIGHT);
    ui::SlidingPan& pan = MakeDialog(canvas, "WheelPanel", {CARD_SIZE.x, CARD_SIZE.y + grown},
                                     "wheel_title", backdrop);
    engine::GameObject& card = pan.gameObject();
    // No close button in its corner (the way out comes after the spin): the title takes the
    // card's width, at the size of the other dialogs' titles.
    theme::PlaceRow(card.Find("Title")->rectTransform(), 1.0f, 80.0f, -theme::MARGIN);
    auto& wheel = card.AddComponent<FortuneWheelManager>();

    economy::CoinsDisplay& balance = level::MakeCoinsDisplay(card);
    balance.gameObject().GetComponent<engine::Image>()->color = theme::BACKGROUND;
    theme::Place(balance.rectTransform(), {0.5f, 1.0f}, {220.0f, 72.0f}, {0.0f, -120.0f});
    wheel.coinsDisplay = &balance;
    engine::Text& line =
        MakeKeyLabel(card, "Text", "wheel_text", theme::BODY_SIZE, theme::TEXT_MUTED);
    theme::MarkBody(line);
    theme::PlaceRow(line.rectTransform(), 1.0f, TEXT_HEIGHT + grown, -204.0f, 40.0f);
    wheel.line = &line;

    wheel.Circle = &MakeWheel(card, grown);

    constexpr engine::Vec2 BUTTON{360.0f, theme::TOUCH_TARGET};
    engine::Button& turn = MakeKeyButton(card, "TurnButton", "wheel_turn", theme::SUCCESS);
    theme::Place(turn.rectTransform(), {0.5f, 0.0f}, BUTTON, {0.0f, 40.0f});
    turn.AddListener([&wheel] { wheel.OnTurnBtnClick(); });
    wheel.turnButton = &turn.rectTransform();
    engine::Button& exit = MakeKeyButton(card, "ExitButton", "wheel_exit");
    theme::Place(exit.rectTransform(), {0.5f, 0.0f}, BUTTON, {0.0f, 40.0f});
    exit.rectTransform().localScale = {0.0f, 0.0f};
    exit.AddListener([&pan] { pan.ClosePan(); });
    wheel.exitBtn = &exit.rectTransform();
    return wheel;
}

}  // namespace screens
