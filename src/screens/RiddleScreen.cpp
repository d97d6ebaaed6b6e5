/*
 * Builds the riddle screen as one tree of objects and wires it to a single RiddlesLevelController,
 * which holds the play state. The builder creates the controller first, because the helpers below
 * take it by reference: they store pointers to their widgets in it and register listeners that
 * call back into it. One riddle::Geometry, measured once, sizes the question card and the play
 * column, so that the two share the canvas height without overlapping. Order matters among the
 * helpers: the top bar sets the coins display that the shop is later given, and the pause button
 * gets its listener only once the pause panel exists.
 */
#include "screens/RiddleScreen.h"

#include <string>

#include "core/RiddleContent.h"
#include "core/RiddleLimits.h"
#include "economy/CoinsDisplay.h"
#include "economy/ShopPanManager.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Scene.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "riddles/AnswerHolderBtn.h"
#include "riddles/LetterHolderBtn.h"
#include "riddles/RiddleCorrection.h"
#include "riddles/RiddleKeyboard.h"
#include "riddles/RiddlesLayoutHandler.h"
#include "riddles/RiddlesLevelController.h"
#include "riddles/RiddlesOptions.h"
#include "screens/LevelWidgets.h"
#include "screens/MenuWidgets.h"
#include "screens/RiddleWidgets.h"
#include "screens/ShopWidgets.h"

namespace screens {
namespace {

using riddles::RiddlesLevelController;

constexpr int ANSWER_SLOTS = core::RIDDLE_ANSWER_SLOTS;
constexpr int BOARD_LETTERS = core::RIDDLE_BOARD_LETTERS;
// The board's row in MakePlayColumn is two cells and a gap tall, so seven columns have room for 14
// letters. If BOARD_LETTERS goes beyond that, both this count and that height have to change.
constexpr int BOARD_COLUMNS = 7;
constexpr float QUESTION_PADDING = 24.0f;
// White with zero alpha, for an icon button without a visible tile behind it.
constexpr engine::Color TRANSPARENT{0xFF, 0xFF, 0xFF, 0x00};

// Back, pause, the riddle's number and the balance. Returns the pause button.
engine::Button& MakeTopBar(engine::GameObject& canvas, RiddlesLevelController& controller) {
    engine::GameObject& bar = canvas.CreateChild("TopBar");
    theme::PlaceRow(bar.rectTransform(), 1.0f, riddle::Geometry::TOP_BAR, 0.0f, 16.0f);
    engine::Button& back =
        theme::MakeIconButton(bar, "BackBtn", "sprites/icons/back.svg", TRANSPARENT);
    theme::Place(back.rectTransform(), {0.0f, 0.5f}, {theme::TOUCH_TARGET, theme::TOUCH_TARGET});
    // The lambda holds a reference to the controller, so the controller must live as long as the
    // button; both belong to the same scene.
    back.AddListener([&controller] { controller.OnBackBtnClick(); });
    engine::Button& pause =
        theme::MakeIconButton(bar, "PauseBtn", "sprites/icons/pause.svg", theme::SURFACE);
    // Back fills the first TOUCH_TARGET units from the bar's left edge, so this offset leaves 12
    // units between the two buttons.
    theme::Place(pause.rectTransform(), {0.0f, 0.5f}, {theme::TOUCH_TARGET, theme::TOUCH_TARGET},
                 {theme::TOUCH_TARGET + 12.0f, 0.0f});

    engine::Image& chip = theme::MakePanel(bar, "Number", theme::PRIMARY, 20.0f);
    chip.raycastTarget = false;
    theme::Place(chip.rectTransform(), {0.5f, 0.5f}, {150.0f, 92.0f});
    engine::Text& caption = MakeKeyLabel(chip.gameObject(), "Caption", "riddle_number",
                                         theme::SMALL_SIZE - 4.0f, theme::PRIMARY_LIGHT);
    caption.wrap = false;
    theme::PlaceRow(caption.rectTransform(), 1.0f, 30.0f, -6.0f, 4.0f);
    controller.questionNbr =
        &theme::MakeLabel(chip.gameObject(), "Value", "", theme::HEADING_SIZE, theme::TEXT_LIGHT);
    controller.questionNbr->bold = true;
    controller.questionNbr->wrap = false;
    theme::PlaceRow(controller.questionNbr->rectTransform(), 0.0f, 54.0f, 4.0f, 4.0f);

    // BuildRiddleScreen passes this pointer on to MakeShop, so the top bar has to be built before
    // the shop.
    controller.coinsDisplay = &level::MakeCoinsDisplay(bar);
    theme::Place(controller.coinsDisplay->rectTransform(), {1.0f, 0.5f}, {190.0f, 72.0f});
    // Returned without a listener, since the panel it opens is built later; BuildRiddleScreen
    // connects the two.
    return pause;
}

// The riddle's text on a card between the top bar and play, shrunk to fit when it is long.
void MakeQuestionCard(engine::GameObject& canvas, const riddle::Geometry& g,
                      RiddlesLevelController& controller) {
    engine::Image& card = theme::MakePanel(canvas, "Question");
    card.raycastTarget = false;
    engine::RectTransform& rect = card.rectTransform();
    const float top = riddle::Geometry::TOP_BAR + 8.0f;
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.pivot = {0.5f, 1.0f};
    // With anchors stretched over the canvas, sizeDelta is added to the canvas size, so negative
    // values shrink the card. The height left out is the top bar, the play column and two gaps:
    // one under the column and one between column and card. On a canvas 1280 tall with top 108, a
    // play height of 700 and a gap of 16, the card is 1280 - 840 = 440 tall and ends 732 above the
    // foot, 16 over the column's top at 716.
    rect.sizeDelta = {-theme::MARGIN, -(top + g.playHeight() + 2.0f * g.gap)};
    rect.anchoredPosition = {0.0f, -top};
    engine::Text& text =
        theme::MakeLabel(card.gameObject(), "Text", "", g.questionSize, theme::TEXT_DARK);
    text.rectTransform().Stretch();
    // Set after Stretch() so that the padding is what remains: the text box is 48 units smaller
    // than the card both ways, 24 on each side.
    text.rectTransform().sizeDelta = {-2.0f * QUESTION_PADDING, -2.0f * QUESTION_PADDING};
    // A riddle may run to several sentences: it may shrink further than a name or a title.
    text.minFontSize = theme::MIN_FONT_SIZE;
    controller.questionTextHodler = &text;
}

// Makes one answer slot: a tile carrying the slot component, its letter, the hidden underline and
// the button. The slot adds itself to the controller's list, so the order of calls is the order of
// the letters in the answer.
engine::GameObject& MakeSlot(engine::GameObject& row, int index, const riddle::Geometry& g,
                             RiddlesLevelController& controller) {
    engine::Image& tile =
        theme::MakePanel(row, "Slot" + std::to_string(index), theme::PRIMARY, 12.0f);
    engine::GameObject& object = tile.gameObject();
    auto& slot = object.AddComponent<riddles::AnswerHolderBtn>();
    slot.riddlesLevelController = &controller;
    slot.answerHolderBtnLetter = &theme::MakeLabel(object, "Letter", "", g.letterSize,
                                                   riddles::AnswerHolderBtn::NORMAL_COLOR);
    slot.answerHolderBtnLetter->bold = true;
    slot.answerHolderBtnLetter->wrap = false;
    slot.answerHolderBtnLetter->rectTransform().Stretch();
    // The underline of a revealed letter: its cue besides the colour.
    engine::Image& mark =
        theme::MakePanel(object, "RevealMark", riddles::AnswerHolderBtn::REVEALED_COLOR, 3.0f);
    // The underline lies on the tile and must not take the taps meant for the slot's button.
    mark.raycastTarget = false;
    theme::Place(mark.rectTransform(), {0.5f, 0.0f}, {g.slotWidth * 0.6f, 6.0f}, {0.0f, 8.0f});
    // A slot starts out unrevealed; the pointer kept below lets the slot component reach the mark
    // again.
    mark.gameObject().SetActive(false);
    slot.revealMark = &mark.gameObject();
    // `slot` is itself a reference to the component, so the capture stays valid after this
    // function returns. Changing it to a local copy would leave the listener with a dangling
    // reference.
    object.AddComponent<engine::Button>().AddListener([&slot] { slot.OnClick(); });
    controller.answerHolderBtns.push_back(&slot);
    return object;
}

// Makes one letter of the board. The listener passes the holder itself, so the controller learns
// which letter was tapped without an index; `index` serves only to name the object.
void MakeBoardButton(engine::GameObject& board, int index, const riddle::Geometry& g,
                     RiddlesLevelController& controller) {
    engine::Image& tile =
        theme::MakePanel(board, "Letter" + std::to_string(index), theme::SURFACE, 16.0f);
    engine::GameObject& object = tile.gameObject();
    auto& holder = object.AddComponent<riddles::LetterHolderBtn>();
    holder.letter = &theme::MakeLabel(object, "Text", "", g.letterSize, theme::TEXT_DARK);
    holder.letter->bold = true;
    holder.letter->wrap = false;
    holder.letter->rectTransform().Stretch();
    holder.button = &object.AddComponent<engine::Button>();
    // A button leaving for a slot shrinks away untinted.
    holder.button->disabledColor = {0xFF, 0xFF, 0xFF, 0xFF};
    holder.button->AddListener(
        [&controller, &holder] { controller.OnLetterHolderBtnClick(holder); });
    // Appended in the order of creation, which is also the order in which the grid receives its
    // cells.
    controller.letterHolders.push_back(&holder);
}

// A buying button: what it gives over its price in coins.
engine::Button& MakeHelpButton(engine::GameObject& bar, const char* name, const char* key,
                               int price, float x, float width, const riddle::Geometry& g) {
    engine::Image& background = theme::MakePanel(bar, name, theme::ACCENT, 20.0f);
    // `x` is an anchor and not a distance: 0 puts the button flush with the bar's left edge, 1
    // with its right edge.
    theme::Place(background.rectTransform(), {x, 0.5f}, {width, g.buttonHeight});
    engine::GameObject& object = background.gameObject();
    engine::Text& label = MakeKeyLabel(object, "Label", key, theme::BODY_SIZE, theme::TEXT_DARK);
    label.bold = true;
    label.wrap = false;
    theme::PlaceRow(label.rectTransform(), 1.0f, g.buttonHeight * 0.5f, -4.0f, 8.0f);
    engine::GameObject& priceRow = object.CreateChild("Price");
    theme::Place(priceRow.rectTransform(), {0.5f, 0.0f}, {120.0f, g.buttonHeight * 0.45f},
                 {0.0f, 4.0f});
    const float coin = g.buttonHeight * 0.34f;
    // The icon's centre is half a coin and 4 units left of the middle, so its right edge stops 4
    // units short of it. With a button height of 100 the coin is 34 wide and spans -38 to -4.
    theme::Place(theme::MakeIcon(priceRow, "Icon", "sprites/icons/coin.svg").rectTransform(),
                 {0.5f, 0.5f}, {coin, coin}, {-coin / 2.0f - 4.0f, 0.0f});
    engine::Text& amount =
        theme::MakeLabel(priceRow, "Amount", std::to_string(price), theme::SMALL_SIZE,
                         theme::TEXT_DARK, engine::TextAlignment::Left);
    amount.bold = true;
    amount.wrap = false;
    // A box 60 wide centred at 30 starts exactly at the row's middle. With left alignment the
    // digits begin there, beside the coin, however many there are.
    theme::Place(amount.rectTransform(), {0.5f, 0.5f}, {60.0f, coin}, {30.0f, 0.0f});
    return object.AddComponent<engine::Button>();
}

// The column of play: instruction, slots, board and the two buying buttons, top to bottom.
void MakePlayColumn(engine::GameObject& canvas, const riddle::Geometry& g,
                    RiddlesLevelController& controller) {
    engine::GameObject& column = canvas.CreateChild("Play");
    theme::Place(column.rectTransform(), {0.5f, 0.0f}, {g.playWidth, g.playHeight()},
                 {0.0f, g.gap});
    // Offset of the next row's top from the column's top, negative downwards. After the
    // instruction and after the slots it drops by the row's height and a gap: a 40 tall row and a
    // gap of 12 put the next one at -52.
    float y = 0.0f;
    engine::Text& instruction = MakeKeyLabel(column, "Instruction", "riddle_instruction",
                                             theme::SMALL_SIZE, theme::TEXT_MUTED);
    theme::ShrinkToFit(instruction);
    theme::PlaceRow(instruction.rectTransform(), 1.0f, riddle::Geometry::INSTRUCTION_HEIGHT, y,
                    0.0f);
    y -= riddle::Geometry::INSTRUCTION_HEIGHT + g.gap;

    engine::GameObject& slots = column.CreateChild("Slots");
    theme::PlaceRow(slots.rectTransform(), 1.0f, g.slotHeight, y, 0.0f);
    auto& slotRow = slots.AddComponent<engine::GridLayoutGroup>();
    slotRow.cellSize = {g.slotWidth, g.slotHeight};
    slotRow.spacing = {g.gap, 0.0f};
    // One fixed row keeps the answer on a single line, whatever the width of the column; the row's
    // height has no room for a second.
    slotRow.constraint = engine::GridConstraint::FixedRowCount;
    slotRow.constraintCount = 1;
    for (int i = 0; i < ANSWER_SLOTS; ++i) MakeSlot(slots, i, g, controller);
    y -= g.slotHeight + g.gap;

    engine::GameObject& board = column.CreateChild("Board");
    // Room for two rows of cells with one gap between them, matching BOARD_COLUMNS.
    theme::PlaceRow(board.rectTransform(), 1.0f, 2.0f * g.boardCell + g.gap, y, 0.0f);
    auto& grid = board.AddComponent<engine::GridLayoutGroup>();
    grid.cellSize = {g.boardCell, g.boardCell};
    grid.spacing = {g.gap, g.gap};
    grid.constraint = engine::GridConstraint::FixedColumnCount;
    grid.constraintCount = BOARD_COLUMNS;
    for (int i = 0; i < BOARD_LETTERS; ++i) MakeBoardButton(board, i, g, controller);

    engine::GameObject& help = column.CreateChild("HelpBar");
    // Anchored to the column's foot, so `y` plays no part here. The space between board and
    // buttons therefore depends on g.playHeight() covering the rows and gaps above.
    theme::PlaceRow(help.rectTransform(), 0.0f, g.buttonHeight, 0.0f, 0.0f);
    // Two gaps are taken off before halving, and the buttons sit at opposite edges, so both gaps
    // end up between them. A play width of 680 with a gap of 12 gives two buttons of 328, 24
    // apart.
    const float width = (g.playWidth - 2.0f * g.gap) / 2.0f;
    // The price shown comes from the controller's own constant, so a change of price there also
    // changes the label.
    MakeHelpButton(help, "RevealBtn", "riddle_letter", RiddlesLevelController::REVEAL_LETTER_PRICE,
                   0.0f, width, g)
        .AddListener([&controller] { controller.OnRevealBtnClick(); });
    MakeHelpButton(help, "ShowAnswerBtn", "riddle_answer",
                   RiddlesLevelController::SHOW_ANSWER_PRICE, 1.0f, width, g)
        .AddListener([&controller] { controller.OnShowAnswerBtnClick(); });
}

}  // namespace

void BuildRiddleScreen(engine::Scene& scene) {
    MakeHierarchy(scene);
    engine::GameObject& canvas = theme::MakeCanvas(scene);
    theme::MakeBackground(canvas);
    // Measured before any widget is made, from the slot count and the board's columns, the two
    // rows that set the width needed.
    const riddle::Geometry g = riddle::MeasureFor(ANSWER_SLOTS, BOARD_COLUMNS);

    // The controller sits on an object of its own outside the canvas, together with its layout
    // handler and keyboard.
    engine::GameObject& controllers = scene.CreateObject("RiddlesLevelController");
    auto& controller = controllers.AddComponent<RiddlesLevelController>();
    controller.riddles = core::LoadRiddles(engine::Paths::Data(core::RIDDLES_FILE));
    controller.riddlesLayoutHandler = &controllers.AddComponent<riddles::RiddlesLayoutHandler>();
    controllers.AddComponent<riddles::RiddleKeyboard>().controller = &controller;

    engine::Button& pauseButton = MakeTopBar(canvas, controller);
    MakeQuestionCard(canvas, g, controller);
    MakePlayColumn(canvas, g, controller);

    ui::DarkBackgroundFader& backdrop = MakeBackdrop(canvas, "Backdrop");
    riddles::RiddlesOptions& pause = riddle::MakePausePanel(canvas, backdrop);
    // Connected here because the pause panel needs the backdrop, and both are made after the top
    // bar.
    pauseButton.AddListener([&pause] { pause.OnPauseBtnClick(); });
    riddles::RiddleCorrection& correction = riddle::MakeCorrectionPanel(canvas, controller);
    controller.riddleCorrection = &correction;
    controller.shopPanManager = &MakeShop<economy::ShopPanManager>(canvas, controller.coinsDisplay);
    controller.rater = &level::MakeRater(canvas);
    MakeToast(canvas, ToastPlace::UnderTopBar);

    ui::Fade& fade = MakeFade(canvas);
    // The controller and the correction panel share this one fade, so a screen change started from
    // either uses the same object.
    controller.fade = &fade;
    correction.fade = &fade;
}

}  // namespace screens
