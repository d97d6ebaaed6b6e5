#include "economy/LevelShopPan.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "ui/SlidingPan.h"

namespace economy {

void LevelShopPan::Awake() {
    if (!ClaimInstance(*this)) {
        scene().Destroy(gameObject());
        return;
    }
}

void LevelShopPan::Start() {
    ShopPanManager::Start();
    // After the base handler, so the balance refresh is already under way when the level resumes.
    if (slidingPan)
        slidingPan->OnLerpEnd.Subscribe([this](bool center) { LevelShopPan::OnLerpEnd(center); });
}

void LevelShopPan::OpenShop() {
    ShopPanManager::OpenShop();
    if (onOpened) onOpened();
}

void LevelShopPan::OnLerpEnd(bool center) {
    if (!center && onClosed) onClosed();
}

}  // namespace economy
