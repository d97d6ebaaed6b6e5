/*
 * Builds the panels that open over a level: pause, results with the banner for a finished test,
 * and the rating request. Each builder makes a pop panel, adds the controlling component to the
 * panel and lays out widgets on its "Card" child. The component gets pointers to the widgets it
 * must change, and the buttons call back into it through listeners that capture it by reference.
 * The component therefore has to be added before the listeners, and it lives on an ancestor of the
 * buttons.
 */
#include <array>
#include <string>

#include "economy/CoinsCounter.h"
#include "economy/CoinsDisplay.h"
#include "economy/Rater.h"
#include "engine/ui/Image.h"
#include "menus/Options.h"
#include "quiz/EndLevelMenuPan.h"
#include "quiz/MenuNavigation.h"
#include "screens/LevelWidgets.h"
#include "screens/OptionsWidgets.h"
#include "screens/Theme.h"
#include "ui/DarkBackgroundFader.h"
#include "ui/MainAction.h"
#include "ui/SlidingPan.h"

namespace screens::level {
namespace {

using engine::Vec2;

// The next-level button: its label keeps clear of the padlock at its right end by the same room
// at both ends, so the label stays centred, and the button is wide enough that "Niveau suivant"
// keeps the player's text size in that room.
constexpr float NEXT_WIDTH = 560.0f;
constexpr float LOCK_SIZE = 40.0f;
constexpr float LOCK_EDGE = 18.0f;
// 18 + 40 + 8 = 66 units, the last 8 being the gap between padlock and label. Taken off both ends
// of the 560 unit button, it leaves the label 428.
constexpr float LOCK_ROOM = LOCK_EDGE + LOCK_SIZE + 8.0f;
// A score row: its name, then its bar, then room for a value up to three digits, kept clear of
// the bar's end.
constexpr float SCORE_LABEL_WIDTH = 170.0f;
// The bar starts 6 units after the name's column, at 176.
constexpr float BAR_LEFT = SCORE_LABEL_WIDTH + 6.0f;
constexpr float SCORE_VALUE_WIDTH = 96.0f;
constexpr float VALUE_GAP = 28.0f;

// One score line of the results: its name, its bar and its value.
struct ScoreRow {
    // Both point to components owned by the scene, so a ScoreRow may be copied freely but is valid
    // only while its row exists.
    engine::Text* value;
    engine::Image* fill;
};

// Builds one row under the card and returns the two parts that change with the score. The name and
// value have fixed widths, and the bar takes what is left between them.
ScoreRow MakeScoreRow(engine::GameObject& card, const std::string& name, const std::string& key,
                      engine::Color color, float y) {
    engine::GameObject& row = card.CreateChild(name);
    theme::PlaceRow(row.rectTransform(), 1.0f, 56.0f, y, 48.0f);
    engine::Text& label = MakeKeyLabel(row, "Label", key, theme::SMALL_SIZE, theme::TEXT_MUTED);
    label.alignment = engine::TextAlignment::Left;
    label.wrap = false;
    theme::Place(label.gameObject().rectTransform(), {0.0f, 0.5f}, {SCORE_LABEL_WIDTH, 56.0f});
    engine::Image& track = theme::MakePanel(row, "Bar", theme::DIVIDER, 12.0f);
    engine::RectTransform& bar = track.gameObject().rectTransform();
    // Anchored to both ends of the row with its pivot on the left edge, so the position sets where
    // the bar starts and the size how far it stops short of the row's end.
    bar.SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    bar.pivot = {0.0f, 0.5f};
    // Takes 176 + 28 + 96 = 300 units off the row's width. As the bar starts at 176, its right end
    // stays 124 from the row's end: the value's 96 and the gap of 28.
    bar.sizeDelta = {-(BAR_LEFT + VALUE_GAP + SCORE_VALUE_WIDTH), 24.0f};
    bar.anchoredPosition = {BAR_LEFT, 0.0f};
    track.raycastTarget = false;
    engine::Image& fill = theme::MakePanel(track.gameObject(), "Fill", color, 12.0f);
    // The fill always covers the whole track and shows only the part given by fillAmount, so a
    // score is set as a fraction from 0 to 1 and not as a width.
    fill.gameObject().rectTransform().Stretch();
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.fillAmount = 0.0f;
    fill.raycastTarget = false;
    engine::Text& value = theme::MakeLabel(row, "Value", "0", theme::BODY_SIZE, theme::TEXT_DARK,
                                           engine::TextAlignment::Right);
    value.bold = true;
    value.wrap = false;
    theme::Place(value.gameObject().rectTransform(), {1.0f, 0.5f}, {SCORE_VALUE_WIDTH, 56.0f});
    return {&value, &fill};
}

// Hangs the banner on the canvas rather than on the results card, so it spans the full width and
// does not move or scale with the card. The results component receives the sliding pan and the
// label for the test's name.
void MakeTestEndBanner(engine::GameObject& canvas, quiz::EndLevelMenuPan& results) {
    engine::Image& banner = theme::MakePanel(canvas, "TestEndBanner", theme::ACCENT, 0.0f);
    engine::GameObject& object = banner.gameObject();
    // Waits off the left edge, hidden, until a finished test slides it in.
    theme::PlaceRow(object.rectTransform(), 1.0f, 150.0f, 0.0f, 0.0f);
    // Has to follow PlaceRow, which also sets the position. The shift is the full canvas width
    // plus the margin, so on a 720 unit canvas no part of the banner remains in view.
    object.rectTransform().anchoredPosition = {
        -canvas.scene().canvasSize.x - ui::SlidingPan::OFF_SCREEN_MARGIN, 0.0f};
    object.SetActive(false);
    banner.raycastTarget = false;
    auto& pan = object.AddComponent<ui::SlidingPan>();
    // Matches the waiting place off the left edge set above; change both together.
    pan.left = true;
    engine::Text& title =
        MakeKeyLabel(object, "Title", "lvl_test_end", theme::SMALL_SIZE, theme::TEXT_DARK);
    theme::ShrinkToFit(title);
    theme::PlaceRow(title.gameObject().rectTransform(), 1.0f, 44.0f, -22.0f);
    engine::Text& name =
        theme::MakeLabel(object, "TestType", "", theme::HEADING_SIZE, theme::TEXT_DARK);
    theme::ShrinkToFit(name);
    name.bold = true;
    theme::PlaceRow(name.gameObject().rectTransform(), 0.0f, 64.0f, 24.0f);
    results.testEnd = &pan;
    results.testType = &name;
}

}  // namespace

// Places a button at `y` from the card's top edge, centred, and returns it so that the caller can
// chain its listener. The offsets are negative, going down.
engine::Button& StackedButton(engine::GameObject& card, const std::string& name,
                              const std::string& key, engine::Color color, engine::Color labelColor,
                              float y, float width) {
    engine::Button& button = MakeKeyButton(card, name, key, color, labelColor);
    theme::Place(button.gameObject().rectTransform(), {0.5f, 1.0f}, {width, theme::TOUCH_TARGET},
                 {0.0f, y});
    return button;
}

// Builds the pause card: title, sound switches, then three buttons spaced 120 units apart, at 376,
// 496 and 616 below the card's top.
quiz::PausePan& MakePausePan(engine::GameObject& canvas, ui::DarkBackgroundFader& backdrop) {
    engine::GameObject& panel = MakePopPanel(canvas, "PausePan", {560.0f, 760.0f}, &backdrop);
    engine::GameObject& card = *panel.Find("Card");
    engine::Text& title =
        MakeKeyLabel(card, "Title", "lvl_paused", theme::TITLE_SIZE, theme::PRIMARY_DARK);
    title.bold = true;
    theme::ShrinkToFit(title);
    theme::PlaceRow(title.gameObject().rectTransform(), 1.0f, 80.0f, -48.0f);
    menus::Options& switches = screens::MakeSoundSwitches(card, true, 520.0f);
    engine::RectTransform& switchesRect = switches.rectTransform();
    // Passes the switches' own size back in, so that this moves the block without resizing it.
    theme::Place(switchesRect, {0.5f, 1.0f}, switchesRect.sizeDelta, {0.0f, -150.0f});
    auto& pause = panel.AddComponent<quiz::PausePan>();
    engine::Button& resume =
        StackedButton(card, "ResumeBtn", "lvl_resume", theme::PRIMARY, theme::TEXT_LIGHT, -376.0f);
    resume.AddListener([&pause] { pause.OnResumeBtnClick(); });
    // Of the three buttons only this one is marked as the main action; the results card marks its
    // next button in the same way.
    resume.gameObject().AddComponent<ui::MainAction>();
    StackedButton(card, "RestartBtn", "lvl_restart", theme::PRIMARY_LIGHT, theme::PRIMARY_DARK,
                  -496.0f)
        .AddListener([&pause] { pause.OnRestartBtnClick(); });
    StackedButton(card, "ExitBtn", "lvl_exit", theme::DANGER, theme::TEXT_LIGHT, -616.0f)
        .AddListener([&pause] { pause.OnExitBtnClick(); });
    return pause;
}

// Builds the results card and fills in the fields of EndLevelMenuPan. `coinsDisplay` belongs to
// the caller and is kept as a pointer, so it must outlive the panel.
quiz::EndLevelMenuPan& MakeResultsPan(engine::GameObject& canvas, ui::DarkBackgroundFader& backdrop,
                                      economy::CoinsDisplay& coinsDisplay) {
    engine::GameObject& panel = MakePopPanel(canvas, "EndLevelPan", {640.0f, 900.0f}, &backdrop);
    engine::GameObject& card = *panel.Find("Card");
    card.rectTransform().anchoredPosition = {0.0f, -60.0f};
    auto& results = panel.AddComponent<quiz::EndLevelMenuPan>();
    results.coinsDisplay = &coinsDisplay;

    results.mention =
        &theme::MakeLabel(card, "Mention", "", theme::TITLE_SIZE, theme::PRIMARY_DARK);
    results.mention->bold = true;
    theme::PlaceRow(results.mention->gameObject().rectTransform(), 1.0f, 80.0f, -40.0f);

    engine::GameObject& starRow = card.CreateChild("Stars");
    theme::PlaceRow(starRow.rectTransform(), 1.0f, 140.0f, -130.0f);
    for (int i = 0; i < 3; ++i) {
        // Gives x of -150, 0 and 150 for the three stars. Each is 124 wide, which leaves 26
        // between neighbours, and the middle one stands 16 higher.
        const float x = 150.0f * static_cast<float>(i - 1);
        const float lift = i == 1 ? 16.0f : 0.0f;
        engine::Image& empty =
            theme::MakeIcon(starRow, "Star" + std::to_string(i), "sprites/icons/star_empty.svg");
        theme::Place(empty.gameObject().rectTransform(), {0.5f, 0.5f}, {124.0f, 124.0f}, {x, lift});
        engine::Image& star = theme::MakeIcon(empty.gameObject(), "Full", "sprites/icons/star.svg");
        star.gameObject().rectTransform().Stretch();
        // The full star lies over its empty one at scale zero, so only the outline shows until it
        // is scaled up. The vector is filled from left to right, so index 0 is the left star.
        star.gameObject().rectTransform().localScale = {0.0f, 0.0f};
        results.stars.push_back(&star.gameObject().rectTransform());
    }

    // The rows are 56 tall and start 70 apart, which leaves 14 units between them.
    const ScoreRow speed = MakeScoreRow(card, "Speed", "lvl_speed", theme::INFO, -300.0f);
    const ScoreRow attention =
        MakeScoreRow(card, "Attention", "lvl_attention", theme::SUCCESS, -370.0f);
    const ScoreRow flexibility =
        MakeScoreRow(card, "Flexibility", "lvl_flexibility", theme::ACCENT, -440.0f);
    results.speedText = speed.value;
    results.speedFill = speed.fill;
    results.attentionText = attention.value;
    results.attentionFill = attention.fill;
    results.flexibilityText = flexibility.value;
    results.flexibilityFill = flexibility.fill;

    // The coins of a first starred play, or in their place a line about the scores.
    engine::Image& coins = theme::MakePanel(card, "CoinsEarned", theme::BACKGROUND, 44.0f);
    coins.raycastTarget = false;
    theme::Place(coins.gameObject().rectTransform(), {0.5f, 1.0f}, {300.0f, 88.0f},
                 {0.0f, -530.0f});
    theme::Place(theme::MakeIcon(coins.gameObject(), "Icon", "sprites/icons/coin.svg")
                     .gameObject()
                     .rectTransform(),
                 {0.0f, 0.5f}, {64.0f, 64.0f}, {24.0f, 0.0f});
    engine::Text& plus =
        theme::MakeLabel(coins.gameObject(), "Plus", "+", theme::HEADING_SIZE, theme::TEXT_DARK);
    theme::Place(plus.gameObject().rectTransform(), {0.0f, 0.5f}, {40.0f, 64.0f}, {100.0f, 0.0f});
    engine::Text& amount = theme::MakeLabel(coins.gameObject(), "Amount", "0", theme::HEADING_SIZE,
                                            theme::TEXT_DARK, engine::TextAlignment::Left);
    amount.bold = true;
    amount.wrap = false;
    // Inside the 300 unit chip the icon covers 24 to 88, the plus 100 to 140 and the amount 140 to
    // 280. The amount is left-aligned so that its digits start right after the plus.
    theme::Place(amount.gameObject().rectTransform(), {0.0f, 0.5f}, {140.0f, 64.0f},
                 {140.0f, 0.0f});
    results.coinsCounter = &amount.gameObject().AddComponent<economy::CoinsCounter>();
    // The whole chip, not just the number that the counter sits on, so that hiding it takes the
    // icon and the plus away too.
    results.coinsCounterObject = &coins.gameObject();
    results.description =
        &theme::MakeLabel(card, "Description", "", theme::HEADING_SIZE, theme::SUCCESS);
    results.description->bold = true;
    // Takes the same band as the chip, 88 units from 530 down. Both are left active here, and they
    // would cover each other if shown together.
    theme::PlaceRow(results.description->gameObject().rectTransform(), 1.0f, 88.0f, -530.0f);

    engine::Button& next =
        MakeKeyButton(card, "NextBtn", "lvl_next", theme::SUCCESS, theme::TEXT_LIGHT);
    theme::Place(next.gameObject().rectTransform(), {0.5f, 0.0f}, {NEXT_WIDTH, theme::TOUCH_TARGET},
                 {0.0f, 170.0f});
    // Narrows the label by the padlock's room at both ends even while the padlock is hidden, so
    // the text does not shift when it appears.
    next.gameObject().Find("Label")->rectTransform().sizeDelta = {-2.0f * LOCK_ROOM, 0.0f};
    next.AddListener([&results] { results.OnNextBtnClicked(); });
    next.gameObject().AddComponent<ui::MainAction>();
    results.nextBtn = &next;
    engine::Image& lock =
        theme::MakeIcon(next.gameObject(), "Padlock", "sprites/icons/padlock.svg");
    theme::Place(lock.gameObject().rectTransform(), {1.0f, 0.5f}, {LOCK_SIZE, LOCK_SIZE},
                 {-LOCK_EDGE, 0.0f});
    // Hidden at first; the results component gets the object itself and can switch it on.
    lock.gameObject().SetActive(false);
    results.nextLock = &lock.gameObject();
    engine::Button& restart = theme::MakeIconButton(card, "RestartBtn", "sprites/icons/restart.svg",
                                                    theme::PRIMARY_LIGHT);
    theme::Place(restart.gameObject().rectTransform(), {0.5f, 0.0f},
                 {theme::TOUCH_TARGET, theme::TOUCH_TARGET}, {-80.0f, 48.0f});
    restart.AddListener([&results] { results.OnRestartBtnClick(); });
    engine::Button& exit =
        theme::MakeIconButton(card, "ExitBtn", "sprites/icons/levels.svg", theme::PRIMARY_LIGHT);
    theme::Place(exit.gameObject().rectTransform(), {0.5f, 0.0f},
                 {theme::TOUCH_TARGET, theme::TOUCH_TARGET}, {80.0f, 48.0f});
    exit.AddListener([&results] { results.OnExitBtnClick(); });

    // Comes after the panel, so the banner is a later child of the canvas and a sibling of the
    // panel, not a part of it.
    MakeTestEndBanner(canvas, results);
    return results;
}

// Builds the rating request with a backdrop of its own, where the pause and results panels are
// handed one by the caller.
economy::Rater& MakeRater(engine::GameObject& canvas) {
    ui::DarkBackgroundFader& backdrop = MakeBackdrop(canvas, "RaterBackdrop");
    constexpr float TEXT_HEIGHT = 100.0f;
    // Extra height for the paragraph beyond its base of 100. It must be added to the card, to the
    // text row and to the offset of each button under the text, while the icon and title above
    // keep their places.
    const float grown = theme::ParagraphGrowth(TEXT_HEIGHT);
    engine::GameObject& panel =
        MakePopPanel(canvas, "RaterPan", {600.0f, 560.0f + grown}, &backdrop);
    engine::GameObject& card = *panel.Find("Card");
    theme::Place(
        theme::MakeIcon(card, "Icon", "sprites/icons/star.svg").gameObject().rectTransform(),
        {0.5f, 1.0f}, {110.0f, 110.0f}, {0.0f, -36.0f});
    engine::Text& title =
        MakeKeyLabel(card, "Title", "rate_title", theme::HEADING_SIZE, theme::PRIMARY_DARK);
    title.bold = true;
    theme::ShrinkToFit(title);
    theme::PlaceRow(title.gameObject().rectTransform(), 1.0f, 60.0f, -160.0f);
    engine::Text& text =
        MakeKeyLabel(card, "Text", "rate_text", theme::BODY_SIZE, theme::TEXT_MUTED);
    theme::MarkBody(text);
    theme::PlaceRow(text.gameObject().rectTransform(), 1.0f, TEXT_HEIGHT + grown, -224.0f, 48.0f);
    auto& rater = panel.AddComponent<economy::Rater>();
    // The text starts at 224, so with no growth it ends at 324 and this button follows at 340.
    // With a growth of 40 they become 364 and 380, keeping the gap of 16.
    StackedButton(card, "RateBtn", "rate_now", theme::ACCENT, theme::TEXT_DARK, -340.0f - grown)
        .AddListener([&rater] { rater.OnRateBtnClick(); });
    StackedButton(card, "RemindBtn", "rate_later", theme::PRIMARY_LIGHT, theme::PRIMARY_DARK,
                  -452.0f - grown)
        .AddListener([&rater] { rater.OnRemindMeBtnClick(); });
    return rater;
}

}  // namespace screens::level
