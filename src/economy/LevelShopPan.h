#pragma once
// The shop of the level screen: the same shop, which also pauses the level while it is open and,
// once closed, lights up the help options the player can now afford (what the level does is
// wired in by the level screen). One per level screen (reached through Instance(); a second one
// destroys its own object); dies with the screen.

#include <functional>

#include "economy/ShopPanManager.h"
#include "engine/scene/SceneSingleton.h"

namespace economy {

class LevelShopPan : public ShopPanManager, public engine::SceneSingleton<LevelShopPan> {
public:
    std::function<void()> onOpened;  // the shop is opening
    std::function<void()> onClosed;  // the shop has left the screen

    void OpenShop() override;
    void OnLerpEnd(bool center);

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace economy
