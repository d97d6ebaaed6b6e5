#pragma once
// Widgets whose texts are language keys (they follow language switches), and the dimming
// backdrop behind panels: shared by every screen's builders.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/Theme.h"

namespace ui {
class DarkBackgroundFader;
}

namespace screens {

// A label showing the text of a language key.
engine::Text& MakeKeyLabel(engine::GameObject& parent, const std::string& name,
                           const std::string& key, float fontSize = theme::BODY_SIZE,
                           engine::Color color = theme::TEXT_DARK,
                           engine::TextAlignment alignment = engine::TextAlignment::Center);
// A button whose label is a language key.
engine::Button& MakeKeyButton(engine::GameObject& parent, const std::string& name,
                              const std::string& key, engine::Color color = theme::PRIMARY,
                              engine::Color labelColor = theme::TEXT_LIGHT);
// A full-screen backdrop that dims what lies behind a panel; clear until a panel fades it in.
ui::DarkBackgroundFader& MakeBackdrop(engine::GameObject& parent,
                                      const std::string& name = "Backdrop");

}  // namespace screens
