/*
 * Builds the screen on which one of the IQ tests is chosen: a header, a column of cards and a
 * notice that starts hidden. A single manager is created before the widgets; the buttons call it,
 * and it receives pointers to the parts that change. Each card adds one entry to three lists of
 * the manager, so a test's index finds its solution mark, its score and its card alike. That same
 * index is passed on when a card is pressed, so the cards have to be built in order from zero.
 */
#include "screens/IQTestSelectionScreen.h"

#include <string>

#include "core/GameData.h"
#include "economy/CoinsCounter.h"
#include "engine/ui/Gradient.h"
#include "iqtest/IQTestSelectionManager.h"
#include "screens/MenuWidgets.h"
#include "ui/MainAction.h"

namespace screens {
namespace {
// The title covers 120 to 200 from the top and the instruction 206 to 306, which leaves 24 free
// below them.
constexpr float HEADER_HEIGHT = 330.0f;
constexpr engine::Vec2 CARD_SIZE{656.0f, 250.0f};
constexpr float CARD_GAP = 32.0f;

void MakeHeader(engine::GameObject& canvas, iqtest::IQTestSelectionManager& manager) {
    engine::Image& band = theme::MakePanel(canvas, "Header", theme::SURFACE, 0.0f);
    theme::PlaceRow(band.rectTransform(), 1.0f, HEADER_HEIGHT, 0.0f, 0.0f);
    band.raycastTarget = false;
    auto& shade = band.gameObject().AddComponent<engine::Gradient>();
    shade.color1 = theme::PRIMARY;
    shade.color2 = theme::PRIMARY_DARK;
    engine::GameObject& header = band.gameObject();
    // White with zero alpha: the arrow shows directly on the band, with no plate behind it.
    engine::Button& back = theme::MakeIconButton(header, "BackButton", "sprites/icons/back.svg",
                                                 {0xFF, 0xFF, 0xFF, 0x00});
    theme::Place(back.rectTransform(), {0.0f, 1.0f}, {theme::TOUCH_TARGET, theme::TOUCH_TARGET},
                 {20.0f, -22.0f});
    back.AddListener([&manager] { manager.OnBackBtnClick(); });
    engine::Text& title =
        MakeKeyLabel(header, "Title", "iq_tests_title", theme::TITLE_SIZE, theme::TEXT_LIGHT);
    title.bold = true;
    theme::PlaceRow(title.rectTransform(), 1.0f, 80.0f, -120.0f, theme::MARGIN);
    engine::Text& line =
        MakeKeyLabel(header, "Instruction", "iq_pick", theme::BODY_SIZE, theme::PRIMARY_LIGHT);
    theme::PlaceRow(line.rectTransform(), 1.0f, 100.0f, -206.0f, theme::MARGIN);
}

// One test: its badge and name, its best IQ and the mark of a bought solution.
void MakeTestCard(engine::GameObject& list, int index, iqtest::IQTestSelectionManager& manager) {
    engine::Image& card = theme::MakePanel(list, "Test" + std::to_string(index));
    // Cards hang from the top of the list in steps of 250 + 32 = 282: card 0 at 0, card 1 at -282,
    // card 2 at -564.
    theme::Place(card.rectTransform(), {0.5f, 1.0f}, CARD_SIZE,
                 {0.0f, -static_cast<float>(index) * (CARD_SIZE.y + CARD_GAP)});
    engine::GameObject& object = card.gameObject();
    engine::Image& icon = theme::MakeIcon(object, "Icon", "sprites/icons/iq_test.svg");
    theme::Place(icon.rectTransform(), {0.0f, 0.5f}, {120.0f, 120.0f}, {28.0f, 0.0f});

    constexpr float TEXT_LEFT = 176.0f;
    constexpr float SCORE_WIDTH = 160.0f;
    // Comes to 656 - 176 - 160 - 24 = 296, the last 24 being the score block's distance from the
    // right edge. The text column thus ends at 472, exactly where the block begins.
    constexpr float TEXT_WIDTH = CARD_SIZE.x - TEXT_LEFT - SCORE_WIDTH - 24.0f;
    engine::Text& name =
        MakeKeyLabel(object, "Name", "iq_test_" + std::to_string(index + 1), theme::HEADING_SIZE,
                     theme::TEXT_DARK, engine::TextAlignment::Left);
    name.bold = true;
    name.wrap = false;
    theme::Place(name.rectTransform(), {0.0f, 1.0f}, {TEXT_WIDTH, 60.0f}, {TEXT_LEFT, -36.0f});
    engine::Text& about = MakeKeyLabel(object, "About", "menu_iq_test_line", theme::SMALL_SIZE,
                                       theme::TEXT_MUTED, engine::TextAlignment::Left);
    theme::Place(about.rectTransform(), {0.0f, 1.0f}, {TEXT_WIDTH, 72.0f}, {TEXT_LEFT, -96.0f});

    // The mark of a bought solution: a tick and a word, so it does not rest on colour alone.
    engine::Image& mark = theme::MakePanel(object, "Explained", theme::SUCCESS, 24.0f);
    // Measured from the top of the card, the name covers 36 to 96 and the line below it 96 to 168.
    // The mark, anchored at the bottom, covers 174 to 222 and so stays clear of both.
    theme::Place(mark.rectTransform(), {0.0f, 0.0f}, {TEXT_WIDTH, 48.0f}, {TEXT_LEFT, 28.0f});
    mark.raycastTarget = false;
    // Zero scale hides the mark together with its tick and word. The manager gets the rectangle,
    // which is where the scale is set.
    mark.rectTransform().localScale = {0.0f, 0.0f};
    engine::Image& tick = theme::MakeIcon(mark.gameObject(), "Icon", "sprites/icons/check.svg");
    theme::Place(tick.rectTransform(), {0.0f, 0.5f}, {36.0f, 36.0f}, {10.0f, 0.0f});
    engine::Text& bought =
        MakeKeyLabel(mark.gameObject(), "Text", "iq_solution_bought", theme::SMALL_SIZE - 2.0f,
                     theme::TEXT_LIGHT, engine::TextAlignment::Left);
    bought.wrap = false;
    theme::Place(bought.rectTransform(), {0.0f, 0.5f}, {TEXT_WIDTH - 60.0f, 40.0f}, {52.0f, 0.0f});
    // This list, iQValuesCounters and testButtons grow by one entry in each call; skipping one of
    // them for a card would shift the later tests in that list.
    manager.explainedIcon.push_back(&mark.rectTransform());

    // The best IQ, on a tinted block at the right.
    engine::Image& score = theme::MakePanel(object, "Best", theme::PRIMARY_LIGHT, 20.0f);
    // The block is 250 - 48 = 202 high, which leaves 24 above and below, the same as at its right.
    theme::Place(score.rectTransform(), {1.0f, 0.5f}, {SCORE_WIDTH, CARD_SIZE.y - 48.0f},
                 {-24.0f, 0.0f});
    score.raycastTarget = false;
    engine::Text& label = MakeKeyLabel(score.gameObject(), "Label", "iq_best", theme::SMALL_SIZE,
                                       theme::PRIMARY_DARK);
    theme::PlaceRow(label.rectTransform(), 1.0f, 70.0f, -12.0f, 8.0f);
    engine::Text& value =
        theme::MakeLabel(score.gameObject(), "Value", "0", theme::TITLE_SIZE, theme::PRIMARY_DARK);
    value.bold = true;
    value.wrap = false;
    theme::PlaceRow(value.rectTransform(), 0.0f, 90.0f, 20.0f, 8.0f);
    // The counter shows an IQ here, not coins; it sits on the label's own object.
    manager.iQValuesCounters.push_back(&value.gameObject().AddComponent<economy::CoinsCounter>());

    manager.testButtons.push_back(&object);
    // The index is copied, since the parameter is gone by the time of a click; the manager is held
    // by reference and has to outlive the card.
    object.AddComponent<engine::Button>().AddListener(
        [&manager, index] { manager.OnTestClick(index); });
    // Tab and Enter start the first test rather than ring the back button.
    if (index == 0) object.AddComponent<ui::MainAction>();
}

void MakeUnavailableCard(engine::GameObject& canvas, iqtest::IQTestSelectionManager& manager) {
    engine::Image& card = theme::MakePanel(canvas, "Unavailable");
    // Starts at the same height as the list of tests, so it takes the place of the cards and is
    // not meant to show together with them.
    theme::Place(card.rectTransform(), {0.5f, 1.0f}, {CARD_SIZE.x, 220.0f},
                 {0.0f, -HEADER_HEIGHT - 2.0f * theme::MARGIN});
    card.raycastTarget = false;
    engine::Text& text = MakeKeyLabel(card.gameObject(), "Text", "iq_unavailable", theme::BODY_SIZE,
                                      theme::TEXT_MUTED);
    text.rectTransform().Stretch();
    text.rectTransform().sizeDelta = {-2.0f * theme::MARGIN, -2.0f * theme::MARGIN};
    card.gameObject().SetActive(false);
    // The pointer is to the whole card, not just its text, so switching it on brings up the panel
    // as well.
    manager.unavailableText = &card.gameObject();
}
}  // namespace

void BuildIQTestSelectionScreen(engine::Scene& scene) {
    MakeHierarchy(scene);
    engine::GameObject& canvas = theme::MakeCanvas(scene);
    theme::MakeBackground(canvas);
    auto& manager =
        scene.CreateObject("IQTestSelectionManager").AddComponent<iqtest::IQTestSelectionManager>();
    MakeHeader(canvas, manager);

    engine::GameObject& list = canvas.CreateChild("Tests");
    // The row has no height of its own: it only marks the top edge from which the cards hang, so
    // more tests extend the column downwards without a change here.
    theme::PlaceRow(list.rectTransform(), 1.0f, 0.0f, -HEADER_HEIGHT - 2.0f * theme::MARGIN, 0.0f);
    for (int i = 0; i < core::IQ_TEST_COUNT; ++i) MakeTestCard(list, i, manager);
    MakeUnavailableCard(canvas, manager);

    // Created after the header and the cards so that it covers them.
    manager.fade = &MakeFade(canvas);
}

}  // namespace screens
