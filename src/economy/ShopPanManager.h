#pragma once
// The shop panel: the player watches a rewarded video here for 100 coins, and the reward dialog
// says so. Any screen may hold one (hidden until opened); the level screen holds the LevelShopPan
// variant. Lives on the panel's own object and dies with its screen.

#include <functional>
#include <memory>
#include <string>

#include "economy/ShowResult.h"
#include "engine/scene/Component.h"

namespace ui {
class SlidingPan;
class VerticalLayout;
}  // namespace ui

namespace economy {

class CoinsDisplay;
class PurchaseDialog;

class ShopPanManager : public engine::Component {
public:
    static constexpr int VIDEO_REWARD = 100;

    ui::VerticalLayout* itemsLayout = nullptr;  // the shop's items, laid out once
    PurchaseDialog* purchaseDialog = nullptr;
    CoinsDisplay* coinsDisplay = nullptr;  // optional: refreshed when the shop has closed
    std::string rewardedVideoSprite;       // icon of the video toasts
    ui::SlidingPan* slidingPan = nullptr;  // of its own object, taken when first active

    virtual void OpenShop();
    void OnBackBtnClick();
    void OnWatchVideoBtnClick();
    void OnWatchVideoCallback(ShowResult showResult);
    // Grants the reward of a video watched to its end.
    void OnPurchase();
    void OnLerpEnd(bool center);

protected:
    void Start() override;

private:
    // The ad wrapper outlives the screen: a result that arrives once the shop is gone is dropped.
    std::function<void(ShowResult)> VideoCallback();

    std::shared_ptr<ShopPanManager*> alive = std::make_shared<ShopPanManager*>(this);
};

}  // namespace economy
