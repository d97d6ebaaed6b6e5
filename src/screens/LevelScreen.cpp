/*
 * Assembles the object tree of a quiz level in one pass and hands the level's components pointers
 * to the widgets they drive. BuildLevelScreen puts the controller and its companion components on
 * one object, then uses the local helpers for the top bar, the header and the two grids, and
 * shared builders for the overlays and panels. Nothing is played here: the start screen's event is
 * only subscribed to call RestartLevel on the controller. The build order matters, because later
 * steps need the pause button, help bar, balance display and backdrop made by earlier ones.
 */
#include "screens/LevelScreen.h"

#include <string>

#include "core/CurrentSelection.h"
#include "core/SelectedTest.h"
#include "core/TestInstruction.h"
#include "economy/CoinsDisplay.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "quiz/AnswerKeys.h"
#include "quiz/EndLevelMenuPan.h"
#include "quiz/Help.h"
#include "quiz/LevelController.h"
#include "quiz/LevelElementsController.h"
#include "quiz/LevelHearts.h"
#include "quiz/LevelHud.h"
#include "quiz/LevelStartScreen.h"
#include "quiz/MemorisePhase.h"
#include "quiz/MenuNavigation.h"
#include "quiz/MissFeedback.h"
#include "screens/ArithmeticWidgets.h"
#include "screens/DrawingWidgets.h"
#include "screens/HelpWidgets.h"
#include "screens/LevelLayout.h"
#include "screens/LevelWidgets.h"
#include "screens/MenuWidgets.h"
#include "screens/Theme.h"
#include "ui/DarkBackgroundFader.h"
#include "ui/Fade.h"
#include "ui/GridLayout.h"
#include "ui/Hierarchy.h"
#include "ui/SimpleObjectPool.h"

namespace screens {
namespace {

using engine::Vec2;

using namespace level_layout;
static_assert(SIDE_MARGIN == theme::MARGIN, "the areas' side margins are the theme's");
constexpr float SECONDS_SIZE = 30.0f;

// Gives an empty key when no test is selected, so callers need no null check. The key serves
// twice: to derive the instruction key and as the name on the start screen.
std::string CurrentTestKey() {
    const core::TestItemData* test = core::SelectedTest();
    return test ? test->name : "";
}

// What the player is asked, for the whole level, and where in the level the question stands.
void MakePlayHeader(engine::GameObject& canvas, quiz::LevelHud& hud,
                    const std::string& instructionKey) {
    engine::Text& counter =
        theme::MakeLabel(canvas, "Counter", "", theme::SMALL_SIZE, theme::TEXT_MUTED);
    counter.bold = true;
    counter.wrap = false;
    // Anchor 1.0 is the canvas's top edge and y grows upwards, so a distance down from the top
    // goes in as a negative offset. Rows anchored at 0.0, such as the help bar, take positive
    // ones.
    theme::PlaceRow(counter.gameObject().rectTransform(), 1.0f, COUNTER_HEIGHT, -COUNTER_TOP);
    hud.counterText = &counter;
    engine::Text& instruction = MakeKeyLabel(canvas, "Instruction", instructionKey,
                                             theme::BODY_SIZE - 2.0f, theme::TEXT_DARK);
    instruction.bold = true;
    theme::MarkBody(theme::ShrinkToFit(instruction));
    theme::PlaceRow(instruction.gameObject().rectTransform(), 1.0f, INSTRUCTION_HEIGHT,
                    -INSTRUCTION_TOP);
}

// The bar across the top: pause, hearts, timer disk and balance.
// Returns the pause button, wired once the pause panel exists.
engine::Button& MakeTopBar(engine::GameObject& canvas, quiz::LevelController& controller,
                           quiz::LevelHearts& hearts, quiz::LevelHud& hud,
                           economy::CoinsDisplay*& coins) {
    engine::GameObject& bar = canvas.CreateChild("TopBar");
    theme::PlaceRow(bar.rectTransform(), 1.0f, TOP_BAR_HEIGHT, -TOP_BAR_INSET, TOP_BAR_INSET);

    engine::Button& pause =
        theme::MakeIconButton(bar, "PauseBtn", "sprites/icons/pause.svg", theme::SURFACE);
    // The anchor passed to Place is also the point of the item that gets positioned: {0, 0.5} sets
    // the button's own left edge against the bar's left edge, at mid-height.
    theme::Place(pause.gameObject().rectTransform(), {0.0f, 0.5f},
                 {theme::TOUCH_TARGET, theme::TOUCH_TARGET});

    engine::GameObject& row = bar.CreateChild("Hearts");
    // Hearts are 60 wide and 66 apart, so a third one spans 132 to 192 and still fits the row's
    // 200. A fourth would end at 258 and need a wider row.
    theme::Place(row.rectTransform(), {0.0f, 0.5f}, {200.0f, 64.0f}, {112.0f, 0.0f});
    hearts.heartIcon = "sprites/icons/heart.svg";
    // The size of heartsAnim decides how many hearts are built, so no slot is left without its
    // transform.
    for (std::size_t i = 0; i < hearts.heartsAnim.size(); ++i) {
        const std::string name = "Heart" + std::to_string(i);
        engine::Image& empty = theme::MakeIcon(row, name, "sprites/icons/heart_empty.svg");
        theme::Place(empty.gameObject().rectTransform(), {0.0f, 0.5f}, {60.0f, 60.0f},
                     {66.0f * static_cast<float>(i), 0.0f});
        engine::Image& full =
            theme::MakeIcon(empty.gameObject(), "Full", "sprites/icons/heart.svg");
        full.gameObject().rectTransform().Stretch();
        // The full heart lies over its empty outline at zero scale, so a slot looks empty until
        // the transform stored in heartsAnim is scaled up.
        full.gameObject().rectTransform().localScale = {0.0f, 0.0f};
        hearts.heartsAnim[i] = &full.gameObject().rectTransform();
    }

    // Three nested circles of 112, 96 and 80, each with a corner radius of half its size. The
    // differences leave an 8-wide pale rim outside and an 8-wide ring of the fill around the face.
    engine::Image& disk = theme::MakePanel(bar, "TimerDisk", theme::PRIMARY_LIGHT, 56.0f);
    theme::Place(disk.gameObject().rectTransform(), {0.5f, 0.5f}, {112.0f, 112.0f}, {40.0f, 0.0f});
    disk.raycastTarget = false;
    engine::Image& fill = theme::MakePanel(disk.gameObject(), "Fill", theme::PRIMARY, 48.0f);
    fill.gameObject().rectTransform().sizeDelta = {96.0f, 96.0f};
    fill.fillMethod = engine::FillMethod::Radial360;
    fill.fillOrigin = engine::FillOrigin::Top;
    fill.raycastTarget = false;
    // The seconds left, on a white face inside the ring so they read on any fill.
    engine::Image& face = theme::MakePanel(disk.gameObject(), "Face", theme::SURFACE, 40.0f);
    face.gameObject().rectTransform().sizeDelta = {80.0f, 80.0f};
    face.raycastTarget = false;
    engine::Text& seconds = theme::MakeLabel(face.gameObject(), "Seconds", "", SECONDS_SIZE);
    seconds.gameObject().rectTransform().Stretch();
    seconds.bold = true;
    seconds.wrap = false;
    hud.secondsText = &seconds;
    hud.secondsColor = theme::TEXT_DARK;
    hud.warningColor = theme::DANGER;
    // The controller gets the inner fill, not the disk around it, because the fill is the image
    // set up for the radial sweep.
    controller.timerDisk = &fill;

    // Passed back through the reference parameter, since the return value is taken by the pause
    // button; the results and help panels need this display later.
    coins = &level::MakeCoinsDisplay(bar);
    theme::Place(coins->rectTransform(), {1.0f, 0.5f}, {190.0f, 72.0f});
    return pause;
}

// A container of the question items or the answer buttons, with its grid and its pool.
quiz::LevelElementsController& MakeGrid(engine::GameObject& canvas, const std::string& name,
                                        float anchorY, float height, float offsetY,
                                        engine::Prefab prefab, ui::SimpleObjectPool*& pool) {
    engine::GameObject& container = canvas.CreateChild(name);
    theme::PlaceRow(container.rectTransform(), anchorY, height, offsetY);
    container.AddComponent<ui::GridLayout>().spacing = GRID_SPACING;
    auto& elements = container.AddComponent<quiz::LevelElementsController>();
    // The pool lives on its own inactive object beside the container, not under it, so it is not a
    // child of the object that carries the grid layout.
    engine::GameObject& poolObject = canvas.CreateChild(name + "Pool");
    poolObject.SetActive(false);
    pool = &poolObject.AddComponent<ui::SimpleObjectPool>();
    pool->template_ = std::move(prefab);
    return elements;
}

}  // namespace

void BuildLevelScreen(engine::Scene& scene) {
    engine::GameObject& canvas = theme::MakeCanvas(scene);
    theme::MakeBackground(canvas);
    canvas.CreateChild("Hierarchy").AddComponent<ui::Hierarchy>();

    // These components share one object. References to them stay in use below, as each builder
    // fills in the fields of the component it serves.
    engine::GameObject& controllers = canvas.CreateChild("LevelController");
    auto& controller = controllers.AddComponent<quiz::LevelController>();
    auto& help = controllers.AddComponent<quiz::Help>();
    auto& hearts = controllers.AddComponent<quiz::LevelHearts>();
    auto& hud = controllers.AddComponent<quiz::LevelHud>();
    controllers.AddComponent<quiz::AnswerKeys>();
    auto& memorise = controllers.AddComponent<quiz::MemorisePhase>();
    controller.memorisePhase = &memorise;

    // Null until MakeTopBar sets it, so the top bar has to be built before MakeResultsPan
    // dereferences it.
    economy::CoinsDisplay* coins = nullptr;
    engine::Button& pauseButton = MakeTopBar(canvas, controller, hearts, hud, coins);
    const std::string instructionKey = core::InstructionKey(CurrentTestKey());
    MakePlayHeader(canvas, hud, instructionKey);

    // MakeGrid writes the pool straight into the controller's field through its last parameter and
    // returns the grid's controller, so one call sets both.
    controller.questionsContainerController = &MakeGrid(
        canvas, "QuestionItems", 1.0f, QUESTION_AREA_HEIGHT, -(TOP_BAR_HEIGHT + QUESTION_AREA_GAP),
        level::QuestionItemPrefab(), controller.questionItemsObjectPool);
    controller.questionItemParent = &controller.questionsContainerController->gameObject();
    // Decided once, as it governs three separate steps: the extra HUD, the arithmetic end panel
    // and the variant of the help panels.
    const bool arithmeticTest =
        core::currentSelection.clickedCategoryIndex == core::ARITHMETIC_CATEGORY;
    if (arithmeticTest) level::MakeArithmeticHud(canvas, controller);
    // The help buttons' row, above the answers.
    engine::GameObject& helpBar = canvas.CreateChild("HelpBar");
    theme::PlaceRow(helpBar.rectTransform(), 0.0f, HELP_BAR_HEIGHT, HELP_BAR_BOTTOM);
    MakeHelpRow(helpBar, help);
    controller.answersContainerController =
        &MakeGrid(canvas, "AnswerButtons", 0.0f, ANSWER_AREA_HEIGHT, ANSWER_AREA_BOTTOM,
                  level::AnswerButtonPrefab(), controller.answerButtonsObjectPool);
    controller.answerButtonParent = &controller.answersContainerController->gameObject();

    level::MakeCorrectionIcon(canvas);
    level::MakeTimeUpMark(canvas, controllers.AddComponent<quiz::MissFeedback>());
    // The pad takes the transforms of the pause button and the help bar, so both must exist by
    // now.
    drawing::DrawDisplayer& pad = MakeDrawingPad(
        canvas, {&pauseButton.gameObject().rectTransform(), &helpBar.rectTransform()});
    level::MakeMemoriseCountdown(canvas, memorise);
    memorise.helpBar = &helpBar;
    // Found by its object name, so the button must already be under the canvas here, and renaming
    // it means changing this string too.
    memorise.pencil = canvas.Find("PencilButton");
    memorise.drawingPad = &pad;
    quiz::LevelStartScreen& start =
        level::MakeStartScreen(canvas, CurrentTestKey(), instructionKey);
    start.startScreenEvent.Subscribe([&controller] { controller.RestartLevel(); });
    controller.levelStartScreen = &start.gameObject();

    // One fader serves the pause, results and arithmetic end panels, so a change to it shows
    // behind all three.
    ui::DarkBackgroundFader& backdrop = MakeBackdrop(canvas, "Backdrop");
    quiz::PausePan& pause = level::MakePausePan(canvas, backdrop);
    pauseButton.AddListener([&pause] { pause.OnPauseButtonClick(); });
    controller.pausePan = &pause;
    level::MakeResultsPan(canvas, backdrop, *coins).drawDisplayer = &pad;
    controller.rater = &level::MakeRater(canvas);

    if (arithmeticTest) level::MakeArithmeticEndPanel(canvas, backdrop);
    MakeHelpPanels(canvas, help, coins, arithmeticTest);

    MakeToast(canvas, ToastPlace::OverTopBar);

    engine::GameObject& fade = canvas.CreateChild("Fade");
    fade.rectTransform().Stretch();
    auto& fadeImage = fade.AddComponent<engine::Image>();
    fadeImage.color = theme::PRIMARY_DARK;
    // The fade covers the whole canvas, so it must not take pointer hits, or it would keep them
    // from the buttons under it.
    fadeImage.raycastTarget = false;
    controller.fade = &fade.AddComponent<ui::Fade>();
}

}  // namespace screens
