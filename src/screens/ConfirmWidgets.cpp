/*
 * Assembles a confirmation card whose sliding panel handles the pop-in and whose dialog component
 * receives both button presses. The question starts blank and is left to the dialog, while the
 * confirm label is fixed when the card is built. The caller gets the dialog back to drive it.
 */
#include "screens/ConfirmWidgets.h"

#include "screens/KeyedWidgets.h"
#include "screens/Theme.h"
#include "ui/ConfirmDialog.h"
#include "ui/MainAction.h"
#include "ui/SlidingPan.h"

namespace screens {
namespace {
constexpr engine::Vec2 CARD_SIZE{600.0f, 560.0f};
constexpr float TEXT_HEIGHT = 220.0f;
constexpr float BUTTON_WIDTH = 480.0f;
}  // namespace

ui::ConfirmDialog& MakeConfirmDialog(engine::GameObject& canvas, const std::string& name,
                                     const std::string& confirmKey,
                                     ui::DarkBackgroundFader& backdrop) {
    engine::Image& card = theme::MakePanel(canvas, name);
    theme::Place(card.rectTransform(), {0.5f, 0.5f}, CARD_SIZE);
    // Popped from nothing: active at scale 0 while closed.
    card.rectTransform().localScale = {0.0f, 0.0f};
    engine::GameObject& object = card.gameObject();
    auto& pan = object.AddComponent<ui::SlidingPan>();
    pan.pop = true;
    pan.darkBackgroundFader = &backdrop;
    auto& dialog = object.AddComponent<ui::ConfirmDialog>();

    engine::Text& text =
        theme::MakeLabel(object, "Text", "", theme::HEADING_SIZE, theme::TEXT_DARK);
    text.bold = true;
    // The message is not known yet, so the text shrinks to fit the fixed box whatever its length.
    theme::ShrinkToFit(text);
    theme::PlaceRow(text.rectTransform(), 1.0f, TEXT_HEIGHT, -theme::MARGIN, theme::MARGIN);
    dialog.messageText = &text;

    engine::Button& stay = MakeKeyButton(object, "StayButton", "stay");
    // Heights count up from the card's bottom: 40 of margin, the confirm button's height, then a
    // gap of 24 puts Stay above it.
    theme::Place(stay.rectTransform(), {0.5f, 0.0f}, {BUTTON_WIDTH, theme::TOUCH_TARGET},
                 {0.0f, 40.0f + theme::TOUCH_TARGET + 24.0f});
    stay.gameObject().AddComponent<ui::MainAction>();
    // Both listeners hold the dialog by reference; it sits on the object that parents the buttons.
    stay.AddListener([&dialog] { dialog.OnStayBtnClick(); });
    engine::Button& go =
        MakeKeyButton(object, "ConfirmButton", confirmKey, theme::DANGER, theme::TEXT_LIGHT);
    theme::Place(go.rectTransform(), {0.5f, 0.0f}, {BUTTON_WIDTH, theme::TOUCH_TARGET},
                 {0.0f, 40.0f});
    go.AddListener([&dialog] { dialog.OnConfirmBtnClick(); });
    return dialog;
}

}  // namespace screens
