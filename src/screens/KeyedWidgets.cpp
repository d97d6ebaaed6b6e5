/*
 * Builds labels and buttons whose text comes from a language key, and the backdrop used behind
 * panels. The theme makes the widget with an empty text, then a core::DynamicLocalizedText on the
 * text's own object receives the key that decides what it shows.
 */
#include "screens/KeyedWidgets.h"

#include "core/LocalizedText.h"
#include "engine/ui/Image.h"
#include "ui/DarkBackgroundFader.h"

namespace screens {

engine::Text& MakeKeyLabel(engine::GameObject& parent, const std::string& name,
                           const std::string& key, float fontSize, engine::Color color,
                           engine::TextAlignment alignment) {
    engine::Text& label = theme::MakeLabel(parent, name, "", fontSize, color, alignment);
    label.gameObject().AddComponent<core::DynamicLocalizedText>().key = key;
    return label;
}

engine::Button& MakeKeyButton(engine::GameObject& parent, const std::string& name,
                              const std::string& key, engine::Color color,
                              engine::Color labelColor) {
    engine::Button& button = theme::MakeButton(parent, name, "", color, labelColor);
    // The localizer belongs on the text, not on the button. This relies on MakeButton naming that
    // child "Label", since Find's result is dereferenced directly.
    button.gameObject().Find("Label")->AddComponent<core::DynamicLocalizedText>().key = key;
    return button;
}

ui::DarkBackgroundFader& MakeBackdrop(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = parent.CreateChild(name);
    object.rectTransform().Stretch();
    auto& image = object.AddComponent<engine::Image>();
    image.color = theme::SCRIM;
    image.raycastTarget = false;
    return object.AddComponent<ui::DarkBackgroundFader>();
}

}  // namespace screens
