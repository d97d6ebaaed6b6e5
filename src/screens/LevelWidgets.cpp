/*
 * Builds the separate widgets of a level: each function creates objects under a given parent, lays
 * them out and stores pointers to the parts in the component that will animate or fill them. The
 * two prefab functions differ in that they return a callable, which does its building on whatever
 * root object it is later given. Widgets that appear only at certain moments start hidden, either
 * inactive or at zero scale, and the component holding the pointer is what can reveal them. Child
 * positions are often set by stretching to the parent and then applying a negative size and a
 * shift.
 */
#include "screens/LevelWidgets.h"

#include "screens/LevelLayout.h"

#include "economy/CoinsDisplay.h"
#include "engine/ui/Image.h"
#include "quiz/AnswerButtonHolder.h"
#include "quiz/AnswerCorrectionIcon.h"
#include "quiz/LevelStartScreen.h"
#include "quiz/MemorisePhase.h"
#include "quiz/MissFeedback.h"
#include "quiz/QuestionItemHolder.h"
#include "screens/LevelLayout.h"
#include "screens/Theme.h"
#include "ui/DarkBackgroundFader.h"
#include "ui/NumberKeys.h"
#include "ui/SlidingPan.h"
#include "ui/Toast.h"

namespace screens::level {

using engine::Vec2;

engine::GameObject& MakePopPanel(engine::GameObject& parent, const std::string& name, Vec2 cardSize,
                                 ui::DarkBackgroundFader* backdrop) {
    engine::GameObject& panel = parent.CreateChild(name);
    panel.rectTransform().Stretch();
    // Zero scale on the panel hides the card along with it while the object stays active, which is
    // the starting state for the pop set on the pan below.
    panel.rectTransform().localScale = {0.0f, 0.0f};
    auto& pan = panel.AddComponent<ui::SlidingPan>();
    pan.pop = true;
    pan.darkBackgroundFader = backdrop;
    engine::Image& card = theme::MakePanel(panel, "Card");
    card.gameObject().rectTransform().sizeDelta = cardSize;
    return panel;
}

namespace {
constexpr float RIGHT_MARK_WIDTH = 8.0f;
// Also sets the badge's corner radius, which is half of this, so the badge stays a circle if the
// size changes.
constexpr float RIGHT_BADGE_SIZE = 52.0f;

// The right answer shown after a miss: a green outline and a check badge in the top corner, so
// the cue is not the colour alone. Hidden until a miss.
engine::GameObject& MakeRightMark(engine::GameObject& button) {
    engine::GameObject& mark =
        theme::MakeOutline(button, "RightMark", theme::SUCCESS, RIGHT_MARK_WIDTH);
    mark.rectTransform().sizeDelta = {RIGHT_MARK_WIDTH, RIGHT_MARK_WIDTH};  // just outside the card
    engine::Image& badge = theme::MakePanel(mark, "Badge", theme::SUCCESS, RIGHT_BADGE_SIZE / 2);
    badge.raycastTarget = false;
    theme::Place(badge.gameObject().rectTransform(), {1.0f, 1.0f},
                 {RIGHT_BADGE_SIZE, RIGHT_BADGE_SIZE}, {8.0f, 8.0f});
    engine::Image& check = theme::MakeIcon(badge.gameObject(), "Check", "sprites/icons/check.svg");
    check.gameObject().rectTransform().Stretch();
    // A negative size on a stretched child is an inset shared by both sides: 52 - 12 leaves a
    // 40-wide check with 6 of green around it.
    check.gameObject().rectTransform().sizeDelta = {-12.0f, -12.0f};
    // Switching off the mark hides the badge and check too, so showing the answer takes a single
    // SetActive on the returned object.
    mark.SetActive(false);
    return mark;
}
}  // namespace

// Diameter of the key badge. Its radius and its offset from the corner are both derived from this,
// which keeps it round and centred on the corner.
constexpr float KEY_HINT = 40.0f;

void MakeNumberKeyHint(engine::GameObject& button) {
    engine::Image& badge = theme::MakePanel(button, "KeyHint", theme::TEXT_DARK, KEY_HINT / 2.0f);
    badge.raycastTarget = false;
    // Half outside the card, so it hides no corner of a picture that fills the card (a memory
    // grid).
    theme::Place(badge.gameObject().rectTransform(), {0.0f, 1.0f}, {KEY_HINT, KEY_HINT},
                 {-KEY_HINT / 2.0f, KEY_HINT / 2.0f});
    engine::Text& digit =
        theme::MakeLabel(badge.gameObject(), "Key", "", theme::SMALL_SIZE, theme::TEXT_LIGHT);
    digit.bold = true;
    digit.wrap = false;
    digit.gameObject().rectTransform().Stretch();
    badge.gameObject().SetActive(false);
    // The hint component sits on the button and not on the badge, so it stays on an active object
    // while the badge is switched off.
    auto& hint = button.AddComponent<ui::NumberKeyHint>();
    hint.badge = &badge.gameObject();
    hint.label = &digit;
}

// The returned callable captures nothing, so it can be kept and run for as many roots as needed.
// Each run makes a fresh label and ties it to that root's own holder.
engine::Prefab QuestionItemPrefab() {
    return [](engine::GameObject& root) {
        auto& image = root.AddComponent<engine::Image>();
        image.cornerRadius = 20.0f;
        image.preserveAspect = true;
        // Question items are only looked at, so they let pointer hits through; the answer template
        // leaves this setting alone because its root is a button.
        image.raycastTarget = false;
        engine::Text& label =
            theme::MakeLabel(root, "Label", "", theme::HEADING_SIZE, theme::TEXT_LIGHT);
        label.gameObject().rectTransform().Stretch();
        label.bold = true;
        label.wrap = false;
        root.AddComponent<quiz::QuestionItemHolder>().questionItemText = &label;
    };
}

// Each run builds a complete answer on the given root: picture, label, vote bar, right-answer
// mark, key hint and click handling. The holder is added after the label and bar because it stores
// pointers to them.
engine::Prefab AnswerButtonPrefab() {
    return [](engine::GameObject& root) {
        auto& image = root.AddComponent<engine::Image>();
        image.cornerRadius = 20.0f;
        image.preserveAspect = true;
        engine::Text& label =
            theme::MakeLabel(root, "Label", "", theme::HEADING_SIZE, theme::TEXT_DARK);
        label.gameObject().rectTransform().Stretch();
        label.bold = true;
        label.wrap = false;
        // The audience vote: a bar along the bottom edge.
        engine::GameObject& bar = root.CreateChild("VoteFill");
        // Both anchors lie on the bottom edge and span its width, so the bar follows the card's
        // size. With -24 a 200-wide card gets a 176-wide bar, 12 in from each side and 10 above
        // the edge.
        bar.rectTransform().anchorMin = {0.0f, 0.0f};
        bar.rectTransform().anchorMax = {1.0f, 0.0f};
        bar.rectTransform().pivot = {0.5f, 0.0f};
        bar.rectTransform().sizeDelta = {-24.0f, 14.0f};
        bar.rectTransform().anchoredPosition = {0.0f, 10.0f};
        auto& fill = bar.AddComponent<engine::Image>();
        fill.cornerRadius = 7.0f;
        fill.fillMethod = engine::FillMethod::Horizontal;
        // Starts empty, so no bar is visible until the holder's voteFill is given an amount.
        fill.fillAmount = 0.0f;
        fill.raycastTarget = false;
        auto& holder = root.AddComponent<quiz::AnswerButtonHolder>();
        holder.answerButtonText = &label;
        holder.voteFill = &fill;
        holder.rightMark = &MakeRightMark(root);
        MakeNumberKeyHint(root);
        // The lambda keeps a reference to the holder, which is valid because holder and button are
        // components of the same root.
        root.AddComponent<engine::Button>().AddListener([&holder] { holder.OnClick(); });
    };
}

economy::CoinsDisplay& MakeCoinsDisplay(engine::GameObject& parent) {
    // The radius of 36 is half the height of 72 that the level screen gives the pill, which makes
    // its ends round. Change the two together.
    engine::Image& pill = theme::MakePanel(parent, "Coins", theme::SURFACE, 36.0f);
    engine::GameObject& object = pill.gameObject();
    pill.raycastTarget = false;
    theme::Place(
        theme::MakeIcon(object, "Icon", "sprites/icons/coin.svg").gameObject().rectTransform(),
        {0.0f, 0.5f}, {56.0f, 56.0f}, {10.0f, 0.0f});
    engine::Text& amount = theme::MakeLabel(object, "Amount", "", theme::BODY_SIZE,
                                            theme::TEXT_DARK, engine::TextAlignment::Center);
    amount.bold = true;
    amount.wrap = false;
    // From beside the icon to the start of the pill's round end, so the number never runs into
    // the edge; a balance too long for the pill shrinks rather than spilling out.
    theme::ShrinkToFit(amount);
    constexpr float AFTER_ICON = 68.0f;
    constexpr float END_PADDING = 20.0f;
    amount.gameObject().rectTransform().Stretch();
    // The size removes both paddings and the shift recentres what is left. In a 190-wide pill the
    // text is 190 - 88 = 102 wide and its centre moves 24 right, so it runs from 68 to 170, 20
    // short of the end.
    amount.gameObject().rectTransform().sizeDelta = {-(AFTER_ICON + END_PADDING), 0.0f};
    amount.gameObject().rectTransform().anchoredPosition = {(AFTER_ICON - END_PADDING) / 2.0f,
                                                            0.0f};
    // Added to the pill itself, so a caller can place the whole widget through the display's own
    // transform.
    auto& display = object.AddComponent<economy::CoinsDisplay>();
    display.currentCoinsAmountText = &amount;
    return display;
}

quiz::LevelStartScreen& MakeStartScreen(engine::GameObject& canvas, const std::string& testKey,
                                        const std::string& instructionKey) {
    engine::GameObject& screen = canvas.CreateChild("LevelStartScreen");
    screen.rectTransform().Stretch();
    screen.AddComponent<engine::Image>().color = theme::PRIMARY;
    engine::Text& test =
        MakeKeyLabel(screen, "TestName", testKey, theme::TITLE_SIZE, theme::TEXT_LIGHT);
    test.bold = true;
    theme::ShrinkToFit(test);
    // The instruction's two lines grow with the text; the name and "Ready" make way.
    const float grown = 84.0f * (theme::TextGrowth() - 1.0f);
    // Half the growth goes to each side, which keeps the gaps constant. At a text growth of 1.5
    // the extra height is 42: the instruction becomes 126 high, the name moves up from 330 to 351
    // and "Ready" down from 140 to 119.
    theme::PlaceRow(test.gameObject().rectTransform(), 0.5f, 90.0f, 330.0f + grown / 2.0f);
    engine::Text& instruction =
        MakeKeyLabel(screen, "Instruction", instructionKey, theme::BODY_SIZE, theme::TEXT_LIGHT);
    theme::MarkBody(instruction);
    theme::PlaceRow(instruction.gameObject().rectTransform(), 0.5f, 84.0f + grown, 240.0f);
    engine::Text& ready =
        MakeKeyLabel(screen, "Ready", "lvl_ready", theme::HEADING_SIZE, theme::PRIMARY_LIGHT);
    theme::PlaceRow(ready.gameObject().rectTransform(), 0.5f, 64.0f, 140.0f - grown / 2.0f);

    engine::Image& ring = theme::MakePanel(screen, "Disk", theme::PRIMARY_DARK, 130.0f);
    theme::Place(ring.gameObject().rectTransform(), {0.5f, 0.5f}, {260.0f, 260.0f}, {0.0f, -60.0f});
    // The fill is 40 smaller than the ring, leaving a dark rim 20 wide, and its radius is again
    // half its size.
    engine::Image& fill = theme::MakePanel(ring.gameObject(), "Fill", theme::ACCENT, 110.0f);
    fill.gameObject().rectTransform().sizeDelta = {220.0f, 220.0f};
    fill.fillMethod = engine::FillMethod::Radial360;
    fill.fillOrigin = engine::FillOrigin::Top;
    fill.raycastTarget = false;
    engine::Image& play = theme::MakeIcon(ring.gameObject(), "Icon", "sprites/icons/play.svg");
    play.gameObject().rectTransform().sizeDelta = {120.0f, 120.0f};

    auto& start = screen.AddComponent<quiz::LevelStartScreen>();
    start.diskFill = &fill;
    start.timeToStart = 2.0f;
    // Built inactive. The level screen passes this object to the controller as levelStartScreen,
    // along with the event subscription that restarts the level.
    screen.SetActive(false);
    return start;
}

void MakeCorrectionIcon(engine::GameObject& canvas) {
    engine::GameObject& object = canvas.CreateChild("CorrectionIcon");
    theme::Place(object.rectTransform(), {0.5f, 0.5f}, {260.0f, 260.0f}, {0.0f, 60.0f});
    // The contour's colour and the check below are just the starting look; the component receives
    // both sprites and both images so that it can switch between right and wrong.
    engine::Image& contour =
        theme::MakePanel(object, "Contour", quiz::AnswerCorrectionIcon::CORRECT_CONTOUR, 130.0f);
    contour.gameObject().rectTransform().Stretch();
    contour.raycastTarget = false;
    engine::Image& icon = theme::MakeIcon(object, "Icon", "sprites/icons/check.svg");
    icon.gameObject().rectTransform().Stretch();
    icon.gameObject().rectTransform().sizeDelta = {-40.0f, -40.0f};
    // Hidden twice over, by zero scale and by zero alpha, so both have to be raised before the
    // icon can be seen.
    icon.gameObject().rectTransform().localScale = {0.0f, 0.0f};
    icon.color.a = 0;
    auto& corrector = object.AddComponent<quiz::AnswerCorrectionIcon>();
    corrector.correctSprite = "sprites/icons/check.svg";
    corrector.wrongSprite = "sprites/icons/cross.svg";
    corrector.holderImage = &icon;
    corrector.contour = &contour;
}

void MakeTimeUpMark(engine::GameObject& canvas, quiz::MissFeedback& feedback) {
    engine::Image& pill = theme::MakePanel(canvas, "TimeUp", theme::DANGER, 40.0f);
    pill.raycastTarget = false;
    engine::GameObject& object = pill.gameObject();
    theme::Place(object.rectTransform(), {0.5f, 0.5f}, {420.0f, 80.0f}, {0.0f, 250.0f});
    // Hidden by scale and not by SetActive, so whatever shows the mark through timeUpMark has to
    // scale it up.
    object.rectTransform().localScale = {0.0f, 0.0f};
    theme::Place(
        theme::MakeIcon(object, "Icon", "sprites/icons/timer.svg").gameObject().rectTransform(),
        {0.0f, 0.5f}, {52.0f, 52.0f}, {20.0f, 0.0f});
    engine::Text& text =
        MakeKeyLabel(object, "Text", "lvl_time_up", theme::BODY_SIZE, theme::TEXT_LIGHT);
    text.bold = true;
    text.wrap = false;
    theme::ShrinkToFit(text);
    text.gameObject().rectTransform().Stretch();
    // Leaves room for the icon, which ends at 72. The text is 420 - 90 = 330 wide and shifted 30
    // right, so it runs from 75 to 405 inside the pill.
    text.gameObject().rectTransform().sizeDelta = {-90.0f, 0.0f};
    text.gameObject().rectTransform().anchoredPosition = {30.0f, 0.0f};
    feedback.timeUpMark = &object;
}

void MakeMemoriseCountdown(engine::GameObject& canvas, quiz::MemorisePhase& phase) {
    using namespace level_layout;
    engine::Image& card = theme::MakePanel(canvas, "MemoriseCountdown", theme::SURFACE);
    card.raycastTarget = false;
    engine::GameObject& object = card.gameObject();
    theme::PlaceRow(object.rectTransform(), 0.0f, MEMORISE_COUNTDOWN_HEIGHT,
                    MEMORISE_COUNTDOWN_BOTTOM);
    engine::Text& label =
        MakeKeyLabel(object, "Label", "memorise_watch", theme::BODY_SIZE, theme::TEXT_DARK);
    label.bold = true;
    theme::ShrinkToFit(label);
    // Rows are stacked down from the card's top: the label takes 24 to 104 and the step line
    // starts at 106. A taller label would need the step line moved as well.
    theme::PlaceRow(label.gameObject().rectTransform(), 1.0f, 80.0f, -24.0f);

    engine::Text& step = theme::MakeLabel(object, "Step", "", theme::SMALL_SIZE, theme::TEXT_MUTED);
    step.wrap = false;
    theme::ShrinkToFit(step);
    theme::PlaceRow(step.gameObject().rectTransform(), 1.0f, 44.0f, -106.0f);

    engine::Image& track = theme::MakePanel(object, "Track", theme::PRIMARY_LIGHT, 20.0f);
    track.raycastTarget = false;
    theme::PlaceRow(track.gameObject().rectTransform(), 0.0f, 40.0f, 40.0f, 140.0f);
    // Shifted left after PlaceRow has set the position, to make room for the seconds, whose box
    // begins 160 from the card's right edge.
    track.gameObject().rectTransform().anchoredPosition.x = -50.0f;
    engine::Image& fill = theme::MakePanel(track.gameObject(), "Fill", theme::PRIMARY, 20.0f);
    fill.raycastTarget = false;
    fill.gameObject().rectTransform().Stretch();
    fill.fillMethod = engine::FillMethod::Horizontal;
    // With the origin on the left, a falling fill amount draws the bar back towards its left end.
    fill.fillOrigin = engine::FillOrigin::Left;
    engine::Text& seconds = theme::MakeLabel(object, "Seconds", "", theme::HEADING_SIZE);
    seconds.bold = true;
    seconds.wrap = false;
    // The box spans 24 to 96 above the card's bottom and the track 40 to 80, so both are centred
    // at 60 and read as one line.
    theme::Place(seconds.gameObject().rectTransform(), {1.0f, 0.0f}, {120.0f, 72.0f},
                 {-40.0f, 24.0f});
    object.SetActive(false);
    // The phase gets the whole card to show or hide, besides the three parts that change while it
    // is up.
    phase.countdown = &object;
    phase.countdownBar = &fill;
    phase.secondsText = &seconds;
    phase.stepText = &step;
}

}  // namespace screens::level
