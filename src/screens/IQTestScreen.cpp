/*
 * Assembles the scene in which an IQ test is taken, from the countdown down to the results. The
 * controller object comes first; each builder then adds its widgets to the canvas and stores
 * pointers to them in the controller, the layout manager or the results menu, which is how the
 * parts reach one another. The order of creation is also the order of depth: the backdrop, the
 * dialogs, the results, the shop, the toast and the fade are made after the board so that they
 * cover it. The bottom bar returns its two action buttons, because the panels they work with are
 * built after it.
 */
#include "screens/IQTestScreen.h"

#include "economy/ShopPanManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gradient.h"
#include "iqtest/IQExplanation.h"
#include "iqtest/IQTestDataController.h"
#include "iqtest/IQTestEndLevelMenu.h"
#include "iqtest/IQTestLayoutManager.h"
#include "iqtest/IQTestLevelController.h"
#include "iqtest/IQTestPageIndicator.h"
#include "iqtest/IQTestTimer.h"
#include "screens/ConfirmWidgets.h"
#include "screens/IQTestWidgets.h"
#include "screens/LevelWidgets.h"
#include "screens/MenuWidgets.h"
#include "screens/ShopWidgets.h"
#include "ui/GridLayout.h"
#include "ui/SimpleObjectPool.h"

namespace screens {
namespace {

using engine::Vec2;

// Bars and the board, from the top of the canvas down (canvas units).
constexpr float SIDE = 24.0f;
constexpr float TOP_BAR_Y = 12.0f;
constexpr float TOP_BAR_HEIGHT = 80.0f;
// The top bar ends at 12 + 80 = 92, and a gap of 8 gives 100. The number is written out, so it
// must be changed along with the bar.
constexpr float QUESTION_Y = 100.0f;
constexpr float QUESTION_HEIGHT = 88.0f;
// Also written out: the question card ends at 100 + 88 = 188, and 8 more make 196.
constexpr float BOARD_TOP = 196.0f;
constexpr float BOTTOM_BAR_HEIGHT = 88.0f;
constexpr float BOTTOM_BAR_Y = 12.0f;
// Comes to 88 + 12 + 8 = 108, measured up from the bottom of the canvas.
constexpr float BOARD_BOTTOM = BOTTOM_BAR_HEIGHT + BOTTOM_BAR_Y + 8.0f;
constexpr float GRID_SPACING = 12.0f;
// As high as the bottom bar; in the top bar, which is 80 high, a button stands out by 4 above and
// below.
constexpr float BAR_BUTTON = 88.0f;

engine::Button& BarButton(engine::GameObject& bar, const char* name, const char* icon, float left) {
    // The icon is a round badge of its own and the button's graphic, so a disabled arrow greys.
    engine::Image& badge = theme::MakeIcon(bar, name, icon);
    // The badge is the button's only graphic, so it has to receive the pointer itself or the
    // button could not be pressed.
    badge.raycastTarget = true;
    theme::Place(badge.rectTransform(), {0.0f, 0.5f}, {BAR_BUTTON, BAR_BUTTON}, {left, 0.0f});
    return badge.gameObject().AddComponent<engine::Button>();
}

// The home button and the countdown: a bar that empties and the minutes and seconds left.
void MakeTopBar(engine::GameObject& canvas, iqtest::IQTestLevelController& controller) {
    engine::Image& bar = theme::MakePanel(canvas, "TopBar", theme::SURFACE, TOP_BAR_HEIGHT / 2.0f);
    // Anchor 1 is the top edge and offsets count upwards, hence the minus sign; the bottom bar
    // uses anchor 0 and a positive offset.
    theme::PlaceRow(bar.rectTransform(), 1.0f, TOP_BAR_HEIGHT, -TOP_BAR_Y, SIDE);
    bar.raycastTarget = false;
    engine::GameObject& object = bar.gameObject();
    BarButton(object, "HomeButton", "sprites/icons/home.svg", 0.0f).AddListener([&controller] {
        controller.QuitTest();
    });
    engine::Image& clock = theme::MakeIcon(object, "Clock", "sprites/icons/timer.svg");
    theme::Place(clock.rectTransform(), {0.0f, 0.5f}, {52.0f, 52.0f}, {104.0f, 0.0f});

    engine::Image& track = theme::MakePanel(object, "Timer", theme::DIVIDER, 14.0f);
    // From the left, the home button covers 0 to 88, the clock 104 to 156 and the track 168 to
    // 468. In a bar 672 wide the time's box covers 492 to 652, so a longer track would run into
    // it.
    theme::Place(track.rectTransform(), {0.0f, 0.5f}, {300.0f, 28.0f}, {168.0f, 0.0f});
    track.raycastTarget = false;
    engine::Image& fill = theme::MakePanel(track.gameObject(), "Bar", theme::PRIMARY, 14.0f);
    fill.rectTransform().Stretch();
    // The bar shortens by drawing less of the image; its rectangle stays stretched over the track.
    fill.fillMethod = engine::FillMethod::Horizontal;
    fill.raycastTarget = false;
    engine::Text& time = theme::MakeLabel(object, "Time", "50 : 0", theme::HEADING_SIZE,
                                          theme::TEXT_DARK, engine::TextAlignment::Right);
    time.bold = true;
    time.wrap = false;
    theme::Place(time.rectTransform(), {1.0f, 0.5f}, {160.0f, 64.0f}, {-20.0f, 0.0f});
    // The timer sits on the same object as the fill image, while the label is elsewhere and has to
    // be handed over.
    auto& timer = fill.gameObject().AddComponent<iqtest::IQTestTimer>();
    timer.timeText = &time;
    controller.testTimer = &timer;
}

void MakeQuestionText(engine::GameObject& canvas, iqtest::IQTestLevelController& controller) {
    engine::Image& card = theme::MakePanel(canvas, "Question", theme::SURFACE, 20.0f);
    theme::PlaceRow(card.rectTransform(), 1.0f, QUESTION_HEIGHT, -QUESTION_Y, SIDE);
    card.raycastTarget = false;
    engine::Text& text =
        theme::MakeLabel(card.gameObject(), "Text", "", theme::SMALL_SIZE + 2.0f, theme::TEXT_DARK);
    text.bold = true;
    text.rectTransform().Stretch();
    // The negative sizes shrink the stretched text inside the card, leaving SIDE free at the left
    // and right and 6 units above and below.
    text.rectTransform().sizeDelta = {-2.0f * SIDE, -12.0f};
    controller.questionText = &text;
}

// One of the two areas of the board: anchored at the top or the bottom, with its grid and the
// pool that fills it.
engine::GameObject& MakeArea(engine::GameObject& board, engine::GameObject& canvas,
                             const char* name, float anchorY, engine::Prefab prefab,
                             ui::SimpleObjectPool*& pool, ui::GridLayout*& grid) {
    engine::GameObject& area = board.CreateChild(name);
    // The width comes to 720 - 48 = 672, the same inset as the bars. Anchor 1 hangs the area from
    // the top of the board, 0 stands it on the bottom.
    theme::Place(area.rectTransform(), {0.5f, anchorY}, {720.0f - 2.0f * SIDE, 400.0f});
    // grid and pool are references to the caller's pointers, so these assignments fill the fields
    // of the layout manager and the controller directly.
    grid = &area.AddComponent<ui::GridLayout>();
    grid->spacing = GRID_SPACING;
    engine::GameObject& poolObject = canvas.CreateChild(std::string(name) + "Pool");
    // The pool is a child of the canvas, outside the board, and inactive, so objects kept beneath
    // it stay out of sight and out of the grid.
    poolObject.SetActive(false);
    pool = &poolObject.AddComponent<ui::SimpleObjectPool>();
    pool->template_ = std::move(prefab);
    return area;
}

void MakeBoard(engine::GameObject& canvas, iqtest::IQTestLevelController& controller,
               iqtest::IQTestLayoutManager& layout) {
    engine::GameObject& board = canvas.CreateChild("Board");
    engine::RectTransform& rect = board.rectTransform();
    rect.Stretch();
    // Stretched over the canvas, the board gives up 196 + 108 = 304 of its height, and its centre
    // moves by (108 - 196) / 2 = -44. Its top edge then lies 196 below the canvas's top and its
    // bottom edge 108 above the canvas's bottom.
    rect.sizeDelta = {0.0f, -(BOARD_TOP + BOARD_BOTTOM)};
    rect.anchoredPosition = {0.0f, (BOARD_BOTTOM - BOARD_TOP) / 2.0f};
    engine::GameObject& questions =
        MakeArea(board, canvas, "QuestionItems", 1.0f, iq::QuestionPicturePrefab(),
                 controller.questionItemsObjectPool, layout.questionGrid);
    engine::GameObject& answers =
        MakeArea(board, canvas, "AnswerItems", 0.0f, iq::AnswerButtonPrefab(),
                 controller.answerButtonsObjectPool, layout.answerGrid);
    // The same two areas go to both: the controller holds them as parents of the items, the layout
    // manager as rectangles.
    controller.questionItemsParent = &questions;
    controller.answerItemsParent = &answers;
    layout.questionItemsContainer = &questions.rectTransform();
    layout.answerItemsContainer = &answers.rectTransform();
}

// Carries the buttons to BuildIQTestScreen, which connects them once the results and the
// explanation panel exist. The submit button goes on as an object, while the other has to stay a
// Button so that a listener can be added. The scene's objects own both; these are plain pointers.
struct ActionButtons {
    engine::GameObject* submit;
    engine::Button* explain;
};

// Paging, the page number and the submit button, which explanation mode swaps for the
// explanation button.
ActionButtons MakeBottomBar(engine::GameObject& canvas, iqtest::IQTestLevelController& controller) {
    engine::Image& bar =
        theme::MakePanel(canvas, "BottomBar", theme::SURFACE, BOTTOM_BAR_HEIGHT / 2.0f);
    theme::PlaceRow(bar.rectTransform(), 0.0f, BOTTOM_BAR_HEIGHT, BOTTOM_BAR_Y, SIDE);
    bar.raycastTarget = false;
    engine::GameObject& object = bar.gameObject();
    auto& pages = object.AddComponent<iqtest::IQTestPageIndicator>();
    engine::Button& previous = BarButton(object, "PreviousButton", "sprites/icons/back.svg", 0.0f);
    previous.AddListener([&pages] { pages.OnPreviousQuestionClick(); });
    engine::Text& page = theme::MakeLabel(object, "Page", "1", theme::HEADING_SIZE,
                                          theme::TEXT_DARK, engine::TextAlignment::Right);
    page.bold = true;
    page.wrap = false;
    // The right-aligned number ends at 164 and the left-aligned count starts at 170, so the two
    // read as one, such as "1 / 40". The count ends at 246, just before the next button at 250.
    theme::Place(page.rectTransform(), {0.0f, 0.5f}, {72.0f, 64.0f}, {92.0f, 0.0f});
    engine::Text& count = theme::MakeLabel(object, "Count", "/ 40", theme::BODY_SIZE,
                                           theme::TEXT_MUTED, engine::TextAlignment::Left);
    count.wrap = false;
    theme::Place(count.rectTransform(), {0.0f, 0.5f}, {76.0f, 64.0f}, {170.0f, 0.0f});
    engine::Button& next = BarButton(object, "NextButton", "sprites/icons/next.svg", 250.0f);
    next.AddListener([&pages] { pages.OnNextQuestionClick(); });
    pages.questionIndexText = &page;
    pages.pageCountText = &count;
    pages.previousBtn = &previous;
    pages.nextBtn = &next;
    controller.pageIndicator = &pages;

    constexpr Vec2 ACTION{300.0f, 72.0f};
    engine::Button& submit =
        MakeKeyButton(object, "SubmitButton", "iq_submit", theme::SUCCESS, theme::TEXT_LIGHT);
    theme::Place(submit.rectTransform(), {1.0f, 0.5f}, ACTION, {-8.0f, 0.0f});
    submit.AddListener([&controller] { controller.SubmitTest(); });
    engine::Button& explain =
        MakeKeyButton(object, "ExplanationButton", "explanation", theme::ACCENT, theme::TEXT_DARK);
    // Takes exactly the submit button's place, so just one of the two should be active at a time;
    // this one starts inactive.
    theme::Place(explain.rectTransform(), {1.0f, 0.5f}, ACTION, {-8.0f, 0.0f});
    explain.gameObject().SetActive(false);
    return {&submit.gameObject(), &explain};
}

}  // namespace

void BuildIQTestScreen(engine::Scene& scene) {
    MakeHierarchy(scene);
    engine::GameObject& canvas = theme::MakeCanvas(scene);
    engine::Image& background = theme::MakeBackground(canvas, theme::SURFACE);
    auto& gradient = background.gameObject().AddComponent<engine::Gradient>();
    gradient.color1 = theme::PRIMARY;
    gradient.color2 = theme::PRIMARY_DARK;
    // Needs the Canvas component on the object that MakeCanvas returns. The bars take the
    // gradient's two end colours so that they match the background at the top and the bottom.
    auto& bars = *canvas.GetComponent<engine::Canvas>();
    bars.barsTop = gradient.color1;
    bars.barsBottom = gradient.color2;

    // The three components share one object and exist before the widgets, because the builders
    // below write into their fields.
    engine::GameObject& controllers = scene.CreateObject("IQTestLevelController");
    auto& tests = controllers.AddComponent<iqtest::IQTestDataController>();
    auto& layout = controllers.AddComponent<iqtest::IQTestLayoutManager>();
    auto& controller = controllers.AddComponent<iqtest::IQTestLevelController>();
    controller.iQTestDataController = &tests;
    controller.iQTestLayoutManager = &layout;
    controller.backgroundGradient = &gradient;

    MakeTopBar(canvas, controller);
    MakeQuestionText(canvas, controller);
    MakeBoard(canvas, controller, layout);
    const ActionButtons actions = MakeBottomBar(canvas, controller);

    // One backdrop serves both dialogs, the results and the explanation panel; it is made before
    // them so that it darkens the board and not the panels.
    ui::DarkBackgroundFader& backdrop = MakeBackdrop(canvas);
    controller.leaveDialog = &MakeConfirmDialog(canvas, "LeaveDialog", "iq_leave", backdrop);
    controller.submitDialog = &MakeConfirmDialog(canvas, "SubmitDialog", "iq_submit", backdrop);
    iqtest::IQTestEndLevelMenu& results = iq::MakeResultsPanel(canvas, backdrop);
    iqtest::IQExplanation& explanation = iq::MakeExplanationPanel(canvas, backdrop);
    // Connected here and not in MakeBottomBar, since the panel did not exist yet when the button
    // was made.
    actions.explain->AddListener([&explanation] { explanation.ShowExplanation(); });
    results.submitBtn = actions.submit;
    results.explanationBtn = &actions.explain->gameObject();
    controller.iQTestEndLevel = &results;
    // The second argument is the balance display to bind; this screen passes none.
    results.shopPanManager = &MakeShop<economy::ShopPanManager>(canvas, nullptr);
    results.coinsShortIcon = "sprites/icons/coin.svg";
    results.rater = &level::MakeRater(canvas);
    MakeToast(canvas, ToastPlace::UnderTopBar);

    // Made last so that it covers everything else on the canvas. The controller and the results
    // share this one fade.
    ui::Fade& fade = MakeFade(canvas);
    controller.fade = &fade;
    results.fade = &fade;
}

}  // namespace screens
