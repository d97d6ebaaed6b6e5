#pragma once
// Builders of the shop panel with its rewarded-video item and of the reward dialog over it, for
// any screen with a shop. Objects are named so scripts and tests can find them
// ("Canvas/ShopPan/...").

#include "engine/scene/GameObject.h"

namespace economy {
class CoinsDisplay;
class PurchaseDialog;
class ShopPanManager;
}  // namespace economy

namespace screens {

// The shop's card ("ShopPan") with its sliding panel over a dimming backdrop, still empty.
engine::GameObject& MakeShopPanel(engine::GameObject& canvas);
// Fills the card with the balance, the video item and the close button, and puts the reward
// dialog over it. screenBalance (may be null): the screen's own balance label, refreshed when
// the shop has closed.
void FillShop(engine::GameObject& object, economy::ShopPanManager& shop,
              economy::CoinsDisplay* screenBalance);

// The reward dialog ("PurchaseDialog"), hidden until a reward, with a backdrop of its own that
// dims whatever was built before it.
economy::PurchaseDialog& MakePurchaseDialog(engine::GameObject& canvas);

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
