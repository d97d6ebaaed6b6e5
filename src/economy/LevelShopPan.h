#pragma once
// The shop of the level screen: the same shop, which also pauses the level while it is open and,
// once closed, lights up the help options the player can now afford. One per level screen
// (reached through Instance(); a second one destroys its own object); dies with the screen.

#include "economy/ShopPanManager.h"

namespace economy {

class LevelShopPan : public ShopPanManager {
public:
    static inline ShopPanManager* _instance = nullptr;
    static ShopPanManager* Instance() { return _instance; }

    void OpenShop() override;
    void OnLerpEnd(bool center);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace economy
