/*
 * Builds the screen where a riddle is chosen: a header with a back button, then either a dial to
 * step through the riddles or, when none could be loaded, a notice. The RiddleSelection component
 * is created first; the header and dial builders register listeners that call it, and the dial
 * builder also stores in it pointers to the parts it has to recolour, turn or show. The riddles
 * loaded here serve only to choose between dial and notice and are dropped when the builder
 * returns. The fade is set last, in both cases.
 */
#include "screens/RiddleSelectionScreen.h"

#include <string>

#include "core/RiddleContent.h"
#include "engine/platform/Log.h"
#include "engine/platform/Paths.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "riddles/RiddleSelection.h"
#include "screens/MenuWidgets.h"

namespace screens {
namespace {

using engine::Vec2;
using riddles::RiddleSelection;

constexpr engine::Color TRANSPARENT{0xFF, 0xFF, 0xFF, 0x00};
// As a tint, white leaves the colours of an image as they are.
constexpr engine::Color OPAQUE_WHITE{0xFF, 0xFF, 0xFF, 0xFF};

// Shared by the header and the dial: MakeDial takes this height off its area, so the two stay edge
// to edge when it changes.
constexpr float HEADER_HEIGHT = 140.0f;
constexpr float FRAME_SIDE = 320.0f;
constexpr float STEP_BUTTON_SIDE = 140.0f;
constexpr float NUMBER_SIZE = 120.0f;
// The room inside the ring: three digits shrink to it rather than cross the ring's sides.
constexpr float NUMBER_WIDTH = FRAME_SIDE * 0.6f;

// Makes the band across the top with the back button and title. It is built whether or not there
// are riddles, so the player can leave the screen in both cases.
void MakeHeader(engine::GameObject& canvas, RiddleSelection& selection) {
    engine::Image& band = theme::MakePanel(canvas, "Header", theme::PRIMARY, 0.0f);
    theme::PlaceRow(band.rectTransform(), 1.0f, HEADER_HEIGHT, 0.0f, 0.0f);
    // The band is only a backdrop; the back button on it takes its own taps.
    band.raycastTarget = false;
    engine::Button& back = theme::MakeIconButton(band.gameObject(), "BackButton",
                                                 "sprites/icons/back.svg", TRANSPARENT);
    theme::Place(back.rectTransform(), {0.0f, 0.5f}, {theme::TOUCH_TARGET, theme::TOUCH_TARGET},
                 {20.0f, 0.0f});
    back.AddListener([&selection] { selection.OnBackBtnClick(); });
    engine::Text& title = MakeKeyLabel(band.gameObject(), "Title", "menu_riddles",
                                       theme::TITLE_SIZE, theme::TEXT_LIGHT);
    title.bold = true;
    title.wrap = false;
    theme::PlaceRow(title.rectTransform(), 0.5f, 80.0f, 0.0f, 130.0f);
}

// A step button: a hexagon that turns, under an arrow of its own that stays upright. The hexagon
// carries the button, so a disabled step is drawn tinted.
engine::Button& MakeStepButton(engine::GameObject& dial, const std::string& name, const char* arrow,
                               float x, float side, engine::RectTransform*& turning) {
    // The hexagon and its arrow are siblings under the dial. Were the arrow a child of the
    // hexagon, it would turn along with it.
    engine::Image& hexagon = theme::MakePanel(dial, name, theme::PRIMARY, 0.0f);
    hexagon.sprite = "sprites/riddles/hexagon.svg";
    hexagon.preserveAspect = true;
    theme::Place(hexagon.rectTransform(), {0.5f, 0.5f}, {side, side}, {x, 0.0f});
    // `turning` is a reference to the caller's pointer, so this assignment fills the matching
    // field of RiddleSelection directly.
    turning = &hexagon.rectTransform();
    engine::Image& icon = theme::MakeIcon(dial, name + "Arrow", arrow);
    // Centred on the same `x` as the hexagon, at 55 % of its side: 77 units on a button of 140.
    theme::Place(icon.rectTransform(), {0.5f, 0.5f}, {side * 0.55f, side * 0.55f}, {x, 0.0f});
    return hexagon.gameObject().AddComponent<engine::Button>();
}

// Makes the dial: the ring with the number in it, the solved and locked marks, and a step button
// on either side. It fills the fields of RiddleSelection that refer to these parts, so it has to
// run before the component uses them.
void MakeDial(engine::GameObject& canvas, RiddleSelection& selection) {
    engine::GameObject& area = canvas.CreateChild("Dial");
    engine::RectTransform& rect = area.rectTransform();
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.pivot = {0.5f, 1.0f};
    // The area stretches over the canvas, loses the header's height and is moved down by the same
    // amount, so it covers exactly what lies below the header.
    rect.sizeDelta = {0.0f, -HEADER_HEIGHT};
    rect.anchoredPosition = {0.0f, -HEADER_HEIGHT};

    engine::Text& hint =
        MakeKeyLabel(area, "Instruction", "riddle_pick", theme::BODY_SIZE, theme::TEXT_MUTED);
    theme::PlaceRow(hint.rectTransform(), 1.0f, 80.0f, -12.0f, 48.0f);

    engine::GameObject& dial = area.CreateChild("Wheel");
    // The parts below are placed from the centre of this box, so moving the box moves the whole
    // dial together. The 40 units down make up for the instruction line above.
    theme::Place(dial.rectTransform(), {0.5f, 0.5f}, {720.0f, FRAME_SIDE}, {0.0f, -40.0f});
    engine::Image& frame = theme::MakePanel(dial, "Frame", RiddleSelection::NEXT_COLOR, 0.0f);
    frame.sprite = "sprites/riddles/hexagon_ring.svg";
    frame.preserveAspect = true;
    theme::Place(frame.rectTransform(), {0.5f, 0.5f}, {FRAME_SIDE, FRAME_SIDE});
    // The ring itself is the button that opens the riddle; disabling it is how a locked number
    // refuses the tap.
    auto& open = frame.gameObject().AddComponent<engine::Button>();
    // Locked numbers keep their own grey, untinted.
    open.disabledColor = OPAQUE_WHITE;
    open.AddListener([&selection] { selection.OnRiddleNbrClick(); });
    selection.nbrContour = &frame;
    selection.nbrContourTransform = &frame.rectTransform();

    // The number is a sibling of the ring, so turning the ring through nbrContourTransform leaves
    // the digits upright.
    selection.nbr =
        &theme::MakeLabel(dial, "Number", "1", NUMBER_SIZE, RiddleSelection::NEXT_COLOR);
    selection.nbr->bold = true;
    selection.nbr->wrap = false;
    theme::ShrinkToFit(*selection.nbr);
    // The box is 192 wide and 156 tall, the room that the text is shrunk to fit.
    theme::Place(selection.nbr->rectTransform(), {0.5f, 0.5f}, {NUMBER_WIDTH, NUMBER_SIZE * 1.3f});

    // The marks beside the colour: a check on a solved riddle, a padlock on a locked one.
    const float mark = FRAME_SIDE * 0.26f;
    // Up and to the right of the centre: 108.8 and 115.2 units for a ring of 320. Both marks are
    // placed here and would cover each other, so at most one should be shown at a time.
    const Vec2 corner{FRAME_SIDE * 0.34f, FRAME_SIDE * 0.36f};
    engine::Image& solved = theme::MakeIcon(dial, "Solved", "sprites/icons/check.svg");
    theme::Place(solved.rectTransform(), {0.5f, 0.5f}, {mark, mark}, corner);
    engine::Image& locked = theme::MakeIcon(dial, "Locked", "sprites/icons/padlock.svg");
    theme::Place(locked.rectTransform(), {0.5f, 0.5f}, {mark, mark}, corner);
    selection.solvedMark = &solved.gameObject();
    selection.lockedMark = &locked.gameObject();

    // Half the ring, a gap of 20 and half a button: 160 + 20 + 70 = 250. A button thus spans 180
    // to 320 from the centre, inside the wheel's half width of 360.
    const float x = FRAME_SIDE / 2.0f + 20.0f + STEP_BUTTON_SIDE / 2.0f;
    // The previous button mirrors the next one at -x. The call also sets previousBtnTransform
    // through its last argument.
    selection.previousBtn =
        &MakeStepButton(dial, "PreviousButton", "sprites/riddles/arrow_previous.svg", -x,
                        STEP_BUTTON_SIDE, selection.previousBtnTransform);
    selection.previousBtn->AddListener([&selection] { selection.Previous(); });
    selection.nextBtn = &MakeStepButton(dial, "NextButton", "sprites/riddles/arrow_next.svg", x,
                                        STEP_BUTTON_SIDE, selection.nextBtnTranform);
    selection.nextBtn->AddListener([&selection] { selection.Next(); });
}

// Takes the dial's place when there is nothing to choose. It has no button and no link to
// RiddleSelection; the header's back button is the way out.
void MakeUnavailableNotice(engine::GameObject& canvas) {
    engine::Image& card = theme::MakePanel(canvas, "Unavailable");
    card.raycastTarget = false;
    theme::Place(card.rectTransform(), {0.5f, 0.5f}, {600.0f, 260.0f}, {0.0f, -40.0f});
    theme::Place(
        theme::MakeIcon(card.gameObject(), "Icon", "sprites/icons/riddles.svg").rectTransform(),
        {0.5f, 1.0f}, {88.0f, 88.0f}, {0.0f, -28.0f});
    engine::Text& text = MakeKeyLabel(card.gameObject(), "Text", "riddle_unavailable",
                                      theme::BODY_SIZE, theme::TEXT_DARK);
    // The text takes the lowest 120 units above a 20 unit margin, so its top is 120 below the
    // card's top, 4 under the icon, which ends at 28 + 88 = 116.
    theme::PlaceRow(text.rectTransform(), 0.0f, 120.0f, 20.0f, 36.0f);
}

}  // namespace

void BuildRiddleSelectionScreen(engine::Scene& scene) {
    MakeHierarchy(scene);
    engine::GameObject& canvas = theme::MakeCanvas(scene);
    theme::MakeBackground(canvas);

    auto& selection = scene.CreateObject("RiddleSelection").AddComponent<RiddleSelection>();
    MakeHeader(canvas, selection);
    const core::RiddlesCollection riddles =
        core::LoadRiddles(engine::Paths::Data(core::RIDDLES_FILE));
    // In this branch the dial's fields in RiddleSelection are not filled, so code there that uses
    // them has to allow for a screen without a dial.
    if (riddles.riddlesData.empty()) {
        engine::Log::Error("No riddle to choose from: the riddle selection shows a notice");
        MakeUnavailableNotice(canvas);
    } else {
        MakeDial(canvas, selection);
    }
    // Kept outside the branches, because leaving by the back button must work with the notice as
    // well.
    selection.fade = &MakeFade(canvas);
}

}  // namespace screens
