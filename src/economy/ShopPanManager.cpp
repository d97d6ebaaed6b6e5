/*
 * Runs the shop panel and its rewarded video. A video is requested as soon as the screen starts
 * and shown on the player's click, and both calls carry a callback that leads to
 * OnWatchVideoCallback, where only a finished video is paid. Two balance labels catch up at
 * different times: the shop's own when it opens and after the reward dialog, the optional outer
 * one when the shop has closed.
 */
#include "economy/ShopPanManager.h"

#include "core/AudioManager.h"
#include "core/DataController.h"
#include "core/Localized.h"
#include "economy/AdsManager.h"
#include "economy/CoinsDisplay.h"
#include "economy/PurchaseDialog.h"
#include "engine/platform/Log.h"
#include "engine/scene/GameObject.h"
#include "ui/SlidingPan.h"
#include "ui/Toast.h"
#include "ui/VerticalLayout.h"

namespace economy {
using core::Localized;

std::function<void(ShowResult)> ShopPanManager::VideoCallback() {
    // Holds `alive` weakly: it is destroyed with the shop, and lock() then yields null instead of
    // a dangling pointer.
    return [shop = std::weak_ptr<ShopPanManager*>(alive)](ShowResult result) {
        if (const auto live = shop.lock()) (*live)->OnWatchVideoCallback(result);
    };
}

void ShopPanManager::Start() {
    slidingPan = gameObject().GetComponent<ui::SlidingPan>();
    if (slidingPan)
        slidingPan->OnLerpEnd.Subscribe([this](bool center) { ShopPanManager::OnLerpEnd(center); });
    if (itemsLayout) itemsLayout->AllignVertically();
    if (AdsManager* ads = AdsManager::Instance(); ads && ads->adNetworkManager)
        ads->adNetworkManager->RequestRewardVideo(VideoCallback());
    else
        engine::Log::Warning("Shop ", gameObject().Path(),
                             " found no ad wrapper: no video can be watched");
    gameObject().SetActive(false);
}

void ShopPanManager::OpenShop() {
    if (slidingPan) slidingPan->OpenPan();
    // The shop's own balance was hidden while coins were spent: it catches up as the shop comes in.
    CoinsDisplay* shopBalance = purchaseDialog ? purchaseDialog->shopCoinsDisplay : nullptr;
    // An unstarted display is passed over, as its Start takes the balance anyway.
    if (shopBalance && shopBalance->started()) shopBalance->UpdateCoinsDisplay();
}

void ShopPanManager::OnBackBtnClick() {
    if (slidingPan) slidingPan->ClosePan();
}

void ShopPanManager::OnWatchVideoBtnClick() {
    ui::Toast::Show(rewardedVideoSprite, Localized("r_loading"));
    if (AdsManager* ads = AdsManager::Instance())
        ads->ShowRewardedVideoAd(VideoCallback());
    else
        OnWatchVideoCallback(ShowResult::Failed);
}

void ShopPanManager::OnWatchVideoCallback(ShowResult showResult) {
    switch (showResult) {
        case ShowResult::Failed:
            ui::Toast::Show(rewardedVideoSprite, Localized("r_fail"));
            break;
        case ShowResult::Finished:
            OnPurchase();
            break;
        // Neither a reward nor a toast.
        case ShowResult::Skipped:
            break;
    }
}

void ShopPanManager::OnPurchase() {
    core::AudioManager::PlaySound(core::AudioManager::COINS_SOUND);
    if (purchaseDialog) purchaseDialog->ShowPurchaseDialog(VIDEO_REWARD, Localized("r_success"));
    if (core::DataController* data = core::DataController::Instance())
        data->gameData.AddCoins(VIDEO_REWARD);
    // Must follow AddCoins, or the saved state would lack the reward.
    core::DataController::SaveCheckpoint();
}

// Not virtual: a derived shop subscribes a handler of its own beside this one.
void ShopPanManager::OnLerpEnd(bool center) {
    if (!center && coinsDisplay) coinsDisplay->UpdateCoinsDisplay();
}

}  // namespace economy
