/*
 * Builds the object trees of the IQ test screen: two pool templates, the results panel and the
 * explanation card. Each builder creates widgets under the object it is given, adds the component
 * that runs them, and stores pointers to those widgets in the component's fields. Button listeners
 * run the other way, capturing the component by reference; this holds because the component sits
 * on the button's own object or on one of its ancestors. What the end of a test reveals is built
 * at scale zero or switched off.
 */
#include "screens/IQTestWidgets.h"

#include "engine/ui/Image.h"
#include "iqtest/IQExplanation.h"
#include "iqtest/IQGraph.h"
#include "iqtest/IQTestEndLevelMenu.h"
#include "iqtest/IQTestItemHolders.h"
#include "screens/LevelWidgets.h"
#include "screens/MenuWidgets.h"
#include "ui/SlidingPan.h"

namespace screens::iq {
namespace {

using engine::Vec2;

// Shared by the answer card and the tint laid over it, so that their rounded corners coincide.
constexpr float CARD_RADIUS = 18.0f;
constexpr float PICTURE_INSET = 3.0f;
constexpr float MARK_SIZE = 56.0f;
constexpr Vec2 RESULTS_CARD{640.0f, 920.0f};
constexpr Vec2 GRAPH_SIZE{560.0f, 257.0f};  // the aspect of the curve picture
// Heights in the curve picture, as fractions from its bottom: the axis line (y 170 of 230) and
// just under the top of its frame.
constexpr float GRAPH_AXIS = 60.0f / 230.0f;
constexpr float GRAPH_TOP = 222.0f / 230.0f;
// Diameter of the disc on top of the cursor. Half of it is also the cursor's closest distance to
// the picture's sides, so both follow when this changes.
constexpr float CURSOR_HEAD = 28.0f;

// A white card under a picture that keeps its aspect, inset from the card's edge.
engine::Image& MakePictureCard(engine::GameObject& root) {
    // The card image goes on the root itself and the picture on a child, so GetComponent<Image> on
    // the root yields the card, which QuestionPicturePrefab relies on.
    auto& card = root.AddComponent<engine::Image>();
    card.color = theme::SURFACE;
    card.cornerRadius = CARD_RADIUS;
    engine::Image& picture = theme::MakeIcon(root, "Picture", "");
    picture.rectTransform().Stretch();
    // On a stretched rect the size is a difference from the parent: -6 on each axis leaves 3 units
    // on every side.
    picture.rectTransform().sizeDelta = {-2.0f * PICTURE_INSET, -2.0f * PICTURE_INSET};
    return picture;
}

// A block of the results that grows in from nothing.
engine::Image& MakeGrowingBlock(engine::GameObject& card, const char* name, engine::Color color,
                                Vec2 size, float y) {
    engine::Image& block = theme::MakePanel(card, name, color, 24.0f);
    theme::Place(block.rectTransform(), {0.5f, 1.0f}, size, {0.0f, y});
    block.raycastTarget = false;
    // The rect has its full size from the start and only the scale hides it, so the block stays
    // invisible until its scale is raised.
    block.rectTransform().localScale = {0.0f, 0.0f};
    return block;
}

// Adds the curve, its cursor and the IQGraph that holds the cursor. The cursor is a child of the
// curve picture, so its anchors are fractions of that picture and match GRAPH_AXIS and GRAPH_TOP.
void MakeGraph(engine::GameObject& card, iqtest::IQTestEndLevelMenu& results) {
    // Stretched, not fitted: the picture's full width must stand for IQ 40 to 160.
    engine::Image& curve = theme::MakeIcon(card, "Graph", "sprites/iq/iq_curve.svg");
    curve.preserveAspect = false;
    theme::Place(curve.rectTransform(), {0.5f, 1.0f}, GRAPH_SIZE, {0.0f, -286.0f});
    engine::Image& cursor = theme::MakePanel(curve.gameObject(), "Cursor", theme::DANGER, 4.0f);
    engine::RectTransform& rect = cursor.rectTransform();
    // Standing on the axis and reaching the curve's top, clear of the labels under the axis.
    rect.SetAnchors({0.0f, GRAPH_AXIS}, {0.0f, GRAPH_AXIS});
    // The pivot at the bottom centre puts the foot on the axis line and makes the x position that
    // of the cursor's middle.
    rect.pivot = {0.5f, 0.0f};
    // 257 * (222 - 60) / 230 gives a cursor about 181 units tall, from the axis to just under the
    // frame.
    rect.sizeDelta = {8.0f, GRAPH_SIZE.y * (GRAPH_TOP - GRAPH_AXIS)};
    // Starts 14 units in from the left edge, the same distance as edgeInset below, so the 28 unit
    // head does not stick out of the picture.
    rect.anchoredPosition = {CURSOR_HEAD / 2.0f, 0.0f};
    cursor.raycastTarget = false;
    engine::Image& head =
        theme::MakePanel(cursor.gameObject(), "Head", theme::DANGER, CURSOR_HEAD / 2.0f);
    theme::Place(head.rectTransform(), {0.5f, 1.0f}, {CURSOR_HEAD, CURSOR_HEAD}, {0.0f, 6.0f});
    head.raycastTarget = false;
    auto& graph = curve.gameObject().AddComponent<iqtest::IQGraph>();
    graph.graphCursor = &rect;
    graph.edgeInset = CURSOR_HEAD / 2.0f;
    results.iQGraph = &graph;
}

// Adds the button under the rating, with a caption and a coin at its right end. Both are handed to
// the results component, since the caption has no text yet.
void MakeSolutionButton(engine::GameObject& card, iqtest::IQTestEndLevelMenu& results) {
    engine::Button& solution =
        theme::MakeButton(card, "SolutionBtn", "", theme::PRIMARY_LIGHT, theme::TEXT_DARK);
    theme::Place(solution.rectTransform(), {0.5f, 1.0f}, {460.0f, theme::TOUCH_TARGET},
                 {0.0f, -640.0f});
    solution.AddListener([&results] { results.OnIQSolutionBtnClick(); });
    // Depends on MakeButton creating a child named "Label" that carries a Text; the result is used
    // without a check.
    engine::Text& caption = *solution.gameObject().Find("Label")->GetComponent<engine::Text>();
    caption.wrap = false;
    // Gives up one touch target at each end of the button, then moves 20 units left, away from the
    // coin, which takes the last 28 + 56 = 84 units on the right.
    caption.rectTransform().sizeDelta = {-2.0f * theme::TOUCH_TARGET, 0.0f};
    caption.rectTransform().anchoredPosition = {-20.0f, 0.0f};
    results.solutionText = &caption;
    engine::Image& coin = theme::MakeIcon(solution.gameObject(), "Coin", "sprites/icons/coin.svg");
    theme::Place(coin.rectTransform(), {1.0f, 0.5f}, {56.0f, 56.0f}, {-28.0f, 0.0f});
    results.coinIcon = &coin.gameObject();
}

// Round and tinted, restart left of home, as on the results of a quiz level.
engine::RectTransform& MakeEndButton(engine::GameObject& card, const char* name, const char* icon,
                                     float x) {
    engine::Button& button = theme::MakeIconButton(card, name, icon, theme::PRIMARY_LIGHT);
    theme::Place(button.rectTransform(), {0.5f, 0.0f}, {theme::TOUCH_TARGET, theme::TOUCH_TARGET},
                 {x, 44.0f});
    // Starts at scale zero like the growing blocks. The returned rect is what the results
    // component keeps, so it can scale the button up.
    button.rectTransform().localScale = {0.0f, 0.0f};
    return button.rectTransform();
}

}  // namespace

// The returned function captures nothing, so it can be kept and run for any number of roots after
// this call has ended.
engine::Prefab QuestionPicturePrefab() {
    return [](engine::GameObject& root) {
        engine::Image& picture = MakePictureCard(root);
        // A question card is only looked at, so its background takes no pointer input; the answer
        // card leaves this on because it is a button.
        root.GetComponent<engine::Image>()->raycastTarget = false;
        root.AddComponent<iqtest::IQTestQuestionItemHolder>().questionImage = &picture;
    };
}

engine::Prefab AnswerButtonPrefab() {
    return [](engine::GameObject& root) {
        engine::Image& picture = MakePictureCard(root);
        engine::Image& selected = theme::MakePanel(root, "Selected", theme::PRIMARY, CARD_RADIUS);
        selected.rectTransform().Stretch();
        // The tint stays active but fully transparent, so showing a selection means raising its
        // alpha, whereas the dot and the correction mark are switched on as objects.
        selected.color.a = 0;
        selected.raycastTarget = false;
        // A radio dot in the top-left corner says which answer is chosen, besides the tint; the
        // correction mark keeps the other corner.
        engine::Image& dot =
            theme::MakePanel(root, "SelectedMark", theme::PRIMARY, MARK_SIZE / 2.0f);
        theme::Place(dot.rectTransform(), {0.0f, 1.0f}, {MARK_SIZE, MARK_SIZE}, {6.0f, -6.0f});
        dot.raycastTarget = false;
        engine::Image& centre =
            theme::MakePanel(dot.gameObject(), "Centre", theme::SURFACE, MARK_SIZE / 5.0f);
        // The side is 56 * 0.4 = 22.4 and the radius 56 / 5 = 11.2, exactly half, which makes the
        // centre a circle. Change the two factors together.
        theme::Place(centre.rectTransform(), {0.5f, 0.5f}, {MARK_SIZE * 0.4f, MARK_SIZE * 0.4f});
        centre.raycastTarget = false;
        dot.gameObject().SetActive(false);
        // The correction: a disc with a tick or a cross in the card's corner.
        engine::Image& mark = theme::MakePanel(root, "Mark", theme::SUCCESS, MARK_SIZE / 2.0f);
        theme::Place(mark.rectTransform(), {1.0f, 1.0f}, {MARK_SIZE, MARK_SIZE}, {-6.0f, -6.0f});
        mark.raycastTarget = false;
        engine::Image& icon = theme::MakeIcon(mark.gameObject(), "Icon", "");
        icon.rectTransform().Stretch();
        // Leaves the icon 7 units inside the disc on each side, 42 of its 56 units.
        icon.rectTransform().sizeDelta = {-14.0f, -14.0f};
        mark.gameObject().SetActive(false);
        level::MakeNumberKeyHint(root);
        // Added once the children exist, so that its fields can be filled at once. It lives on the
        // same root as the Button, which keeps the reference in the listener valid.
        auto& holder = root.AddComponent<iqtest::IQTestAnswerButtonHolder>();
        holder.answerImage = &picture;
        holder.selectedImg = &selected;
        holder.selectedMark = &dot.gameObject();
        holder.correctionImg = &mark;
        holder.correctionIcon = &icon;
        holder.correctSprite = "sprites/icons/check.svg";
        holder.wrongSprite = "sprites/icons/cross.svg";
        root.AddComponent<engine::Button>().AddListener([&holder] { holder.OnClick(); });
    };
}

// Builds the results from top to bottom: title, score, curve, rating, solution button, then the
// two round buttons at the card's foot. The component sits on the panel, while the widgets hang
// under its "Card" child.
iqtest::IQTestEndLevelMenu& MakeResultsPanel(engine::GameObject& canvas,
                                             ui::DarkBackgroundFader& backdrop) {
    engine::GameObject& panel =
        level::MakePopPanel(canvas, "IQTestEndLevelMenu", RESULTS_CARD, &backdrop);
    engine::GameObject& card = *panel.Find("Card");
    auto& results = panel.AddComponent<iqtest::IQTestEndLevelMenu>();

    // The block is fully transparent: it is there only so that the text inside can grow with its
    // scale.
    engine::Image& title =
        MakeGrowingBlock(card, "Title", {0, 0, 0, 0}, {RESULTS_CARD.x - 64.0f, 72.0f}, -36.0f);
    results.iQScoreTitle = &title.rectTransform();
    results.iQScoreTitleText = &theme::MakeLabel(title.gameObject(), "Text", "",
                                                 theme::HEADING_SIZE + 4.0f, theme::PRIMARY_DARK);
    results.iQScoreTitleText->bold = true;
    results.iQScoreTitleText->wrap = false;
    results.iQScoreTitleText->rectTransform().Stretch();

    // Vertical offsets count from the card's top: this block covers 126 to 266, and the curve
    // starts at 286.
    engine::Image& score =
        MakeGrowingBlock(card, "Score", theme::PRIMARY, {240.0f, 140.0f}, -126.0f);
    results.iQscorePan = &score.rectTransform();
    engine::Text& caption = MakeKeyLabel(score.gameObject(), "Caption", "iq_label",
                                         theme::SMALL_SIZE, theme::PRIMARY_LIGHT);
    theme::PlaceRow(caption.rectTransform(), 1.0f, 40.0f, -10.0f, 8.0f);
    results.iQScore = &theme::MakeLabel(score.gameObject(), "Value", "0", 72.0f, theme::TEXT_LIGHT);
    results.iQScore->bold = true;
    results.iQScore->wrap = false;
    theme::PlaceRow(results.iQScore->rectTransform(), 0.0f, 90.0f, 6.0f, 8.0f);

    MakeGraph(card, results);
    results.informationText =
        &theme::MakeLabel(card, "Rating", "", theme::HEADING_SIZE, theme::PRIMARY_DARK);
    results.informationText->bold = true;
    theme::PlaceRow(results.informationText->rectTransform(), 1.0f, 100.0f, -540.0f, 40.0f);
    MakeSolutionButton(card, results);

    results.restartBtn = &MakeEndButton(card, "RestartBtn", "sprites/icons/restart.svg", -80.0f);
    results.exitBtn = &MakeEndButton(card, "ExitBtn", "sprites/icons/home.svg", 80.0f);
    // The fields hold rects rather than buttons, so the Button is fetched back from the object to
    // attach its listener.
    results.exitBtn->gameObject().GetComponent<engine::Button>()->AddListener(
        [&results] { results.QuitIQTest(); });
    results.restartBtn->gameObject().GetComponent<engine::Button>()->AddListener(
        [&results] { results.Restart(); });
    return results;
}

// Puts the component on the sliding card that MakeDialog returns, then adds the text and the OK
// button that closes it.
iqtest::IQExplanation& MakeExplanationPanel(engine::GameObject& canvas,
                                            ui::DarkBackgroundFader& backdrop) {
    // Tall enough for the longest explanations; a longer one shrinks rather than runs under OK.
    ui::SlidingPan& pan =
        MakeDialog(canvas, "ExplanationPan", {640.0f, 940.0f}, "explanation", backdrop);
    engine::GameObject& card = pan.gameObject();
    auto& explanation = card.AddComponent<iqtest::IQExplanation>();
    engine::Text& body = theme::ShrinkToFit(theme::MakeLabel(
        card, "Body", "", theme::BODY_SIZE, theme::TEXT_DARK, engine::TextAlignment::TopLeft));
    engine::RectTransform& rect = body.rectTransform();
    rect.Stretch();
    // Keeps 40 units free at each side, 130 above for the title and 160 below for OK: on the 640
    // by 940 card the text gets 560 by 650.
    rect.sizeDelta = {-2.0f * 40.0f, -(130.0f + 160.0f)};
    // A stretched rect is centred, which would split the 290 free units evenly as 145 and 145.
    // Moving it up by 15 makes them 130 above and 160 below.
    rect.anchoredPosition = {0.0f, (160.0f - 130.0f) / 2.0f};
    explanation.explanationText = &body;
    MakeOkButton(card, [&explanation] { explanation.OnCloseBtnClick(); });
    return explanation;
}

}  // namespace screens::iq
