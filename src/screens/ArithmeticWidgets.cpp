/*
 * Builds the visible pieces of an arithmetic test and connects them to the components that use
 * them. The score pill's updater is handed to the test's component on the level controller's
 * object. The end panel has a counting number of the same kind, and its buttons call the panel's
 * own component. The links are plain pointers and references, so widgets and components must stay
 * alive together.
 */
#include "screens/ArithmeticWidgets.h"

#include <string>

#include "quiz/ArithmeticEndLevel.h"
#include "quiz/ArithmeticTestMode.h"
#include "quiz/LevelController.h"
#include "screens/KeyedWidgets.h"
#include "screens/LevelWidgets.h"
#include "screens/Theme.h"
#include "ui/MainAction.h"
#include "ui/ValueUpdater.h"

namespace screens::level {
namespace {

constexpr float SCORE_PILL_TOP = 148.0f;  // just under the top bar, below the timer disk
constexpr float TIMER_OFFSET_X = 40.0f;   // the timer disk's offset from the centre
constexpr float CARD_WIDTH = 600.0f;
constexpr float BUTTON_WIDTH = 440.0f;
constexpr const char* VIDEO_ICON = "sprites/icons/video.svg";

// A bold number that counts, on its own object.
ui::ValueUpdater& MakeCountingNumber(engine::GameObject& parent, const std::string& name,
                                     float fontSize, engine::Color color) {
    // The updater goes on the label's own object, so callers place the number through the updater
    // they get back.
    engine::Text& value = theme::MakeLabel(parent, name, "0", fontSize, color);
    value.bold = true;
    value.wrap = false;
    auto& updater = value.gameObject().AddComponent<ui::ValueUpdater>();
    updater.valueText = &value;
    return updater;
}

ui::ValueUpdater& MakeScorePill(engine::GameObject& canvas) {
    // The corner radius of 28 is half the 56 height, which rounds the ends fully.
    engine::Image& pill = theme::MakePanel(canvas, "ScorePill", theme::SURFACE, 28.0f);
    pill.raycastTarget = false;
    engine::GameObject& object = pill.gameObject();
    theme::Place(object.rectTransform(), {0.5f, 1.0f}, {220.0f, 56.0f},
                 {TIMER_OFFSET_X, -SCORE_PILL_TOP});
    engine::Text& caption = MakeKeyLabel(object, "Caption", "ar_score", theme::SMALL_SIZE,
                                         theme::TEXT_MUTED, engine::TextAlignment::Left);
    caption.wrap = false;
    theme::Place(caption.gameObject().rectTransform(), {0.0f, 0.5f}, {110.0f, 56.0f},
                 {20.0f, 0.0f});
    ui::ValueUpdater& score = MakeCountingNumber(object, "Score", theme::BODY_SIZE, theme::PRIMARY);
    // Right-aligned against the left-aligned caption, so extra digits grow toward the middle of
    // the pill.
    score.valueText->alignment = engine::TextAlignment::Right;
    theme::Place(score.gameObject().rectTransform(), {1.0f, 0.5f}, {90.0f, 56.0f}, {-20.0f, 0.0f});
    return score;
}

}  // namespace

void MakeArithmeticEndPanel(engine::GameObject& canvas, ui::DarkBackgroundFader& backdrop) {
    engine::GameObject& panel =
        MakePopPanel(canvas, "ArithmeticEndLevel", {CARD_WIDTH, 800.0f}, &backdrop);
    // Relies on MakePopPanel giving the panel a child named Card.
    engine::GameObject& card = *panel.Find("Card");
    auto& end = panel.AddComponent<quiz::ArithmeticEndLevel>();
    end.videoIcon = VIDEO_ICON;

    engine::Text& title =
        MakeKeyLabel(card, "Title", "ar_end", theme::TITLE_SIZE, theme::PRIMARY_DARK);
    title.bold = true;
    // Rows are laid down from the card's top: the title starts at 36, is 80 high and ends at 116,
    // 10 above the caption at 126. Offsets are fixed numbers, so a taller row means moving those
    // below it by hand.
    theme::PlaceRow(title.gameObject().rectTransform(), 1.0f, 80.0f, -36.0f);
    engine::Text& caption =
        MakeKeyLabel(card, "ScoreCaption", "ar_score", theme::BODY_SIZE, theme::TEXT_MUTED);
    theme::PlaceRow(caption.gameObject().rectTransform(), 1.0f, 44.0f, -126.0f);
    end.scoreUpdater = &MakeCountingNumber(card, "Score", 96.0f, theme::PRIMARY);
    theme::PlaceRow(end.scoreUpdater->gameObject().rectTransform(), 1.0f, 110.0f, -170.0f);
    end.bestScoreText = &theme::MakeLabel(card, "Best", "", theme::BODY_SIZE, theme::TEXT_DARK);
    end.bestScoreText->bold = true;
    theme::PlaceRow(end.bestScoreText->gameObject().rectTransform(), 1.0f, 48.0f, -286.0f);

    engine::Text& offer = MakeKeyLabel(card, "ContinueText", "ar_continue_text", theme::SMALL_SIZE,
                                       theme::TEXT_MUTED);
    theme::PlaceRow(offer.gameObject().rectTransform(), 1.0f, 76.0f, -350.0f, 56.0f);
    // The buttons start at 440, 556 and 672, a step of 116. A fourth at 788 would run out of the
    // 800 high card.
    engine::Button& resume = StackedButton(card, "ContinueBtn", "ar_continue", theme::SUCCESS,
                                           theme::TEXT_LIGHT, -440.0f, BUTTON_WIDTH);
    theme::Place(
        theme::MakeIcon(resume.gameObject(), "Icon", VIDEO_ICON).gameObject().rectTransform(),
        {0.0f, 0.5f}, {56.0f, 56.0f}, {24.0f, 0.0f});
    // Capturing by reference works because the component and the button belong to the same panel.
    resume.AddListener([&end] { end.OnRewardedContinueBtnClick(); });
    engine::Button& restart = StackedButton(card, "RestartBtn", "lvl_restart", theme::PRIMARY_LIGHT,
                                            theme::PRIMARY_DARK, -556.0f, BUTTON_WIDTH);
    restart.AddListener([&end] { end.OnRestartBtnClick(); });
    // Enter starts again rather than a video the player did not choose to watch.
    restart.gameObject().AddComponent<ui::MainAction>();
    StackedButton(card, "ExitBtn", "lvl_exit", theme::DANGER, theme::TEXT_LIGHT, -672.0f,
                  BUTTON_WIDTH)
        .AddListener([&end] { end.OnExitBtnClick(); });
}

// The test joins the controller's object and shares its lifetime; the score pill hangs from the
// canvas instead and is only pointed to.
void MakeArithmeticHud(engine::GameObject& canvas, quiz::LevelController& controller) {
    auto& test = controller.gameObject().AddComponent<quiz::ArithmeticTestMode>();
    test.cellTextSize = theme::HEADING_SIZE;
    test.scoreDisplayUpdater = &MakeScorePill(canvas);
}

}  // namespace screens::level
