#pragma once
// Builders of the shop panel with its rewarded-video item and of the reward dialog over it, for
// any screen with a shop; and the label bound to a language key that the level's help widgets
// share. Objects are named so scripts and tests can find them ("Canvas/ShopPan/...").

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"

namespace economy {
class CoinsDisplay;
class ShopPanManager;
}  // namespace economy

namespace ui {
class DarkBackgroundFader;
}

namespace screens {

// A full-screen dimming backdrop under the panels built after it.
ui::DarkBackgroundFader& MakeBackdrop(engine::GameObject& parent, const std::string& name);

// A label showing the text of a language key, looked up when it first becomes active.
engine::Text& MakeKeyLabel(engine::GameObject& parent, const std::string& name, const std::string& key,
                           float fontSize, engine::Color color,
                           engine::TextAlignment alignment = engine::TextAlignment::Center);

// A coin icon followed by a balance label that counts to the save state's coins.
economy::CoinsDisplay& MakeCoinsBalance(engine::GameObject& parent, const std::string& name, float fontSize,
                                        engine::Color color);

// The shop's card ("ShopPan") with its sliding panel over a dimming backdrop, still empty.
engine::GameObject& MakeShopPanel(engine::GameObject& canvas);
// Fills the card with the balance, the video item and the close button, and puts the reward
// dialog over it. screenBalance (may be null): the screen's own balance label, refreshed when
// the shop has closed.
void FillShop(engine::GameObject& panel, economy::ShopPanManager& shop, economy::CoinsDisplay* screenBalance);

// Builds the shop (hidden until opened) and its reward dialog on the canvas. Manager: the plain
// ShopPanManager, or the level screen's LevelShopPan that pauses the level while open.
template <class Manager>
Manager& MakeShop(engine::GameObject& canvas, economy::CoinsDisplay* screenBalance) {
    engine::GameObject& panel = MakeShopPanel(canvas);
    Manager& shop = panel.AddComponent<Manager>();
    FillShop(panel, shop, screenBalance);
    return shop;
}

}  // namespace screens
