#include "economy/FacebookShare.h"

#include <vector>

#include "core/DataController.h"
#include "core/Localized.h"
#include "core/Settings.h"
#include "economy/AdsManager.h"
#include "economy/CoinsDisplay.h"
#include "economy/DailyAllowance.h"
#include "economy/PurchaseDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/services/SocialNetwork.h"
#include "ui/SlidingPan.h"
#include "ui/Toast.h"

namespace economy {
namespace {
engine::SocialNetwork& Network() {
    return engine::SocialNetwork::Current();
}
}  // namespace

void FacebookShare::Awake() {
    InitFb();
}

void FacebookShare::Start() {
    slidingPan = gameObject().GetComponent<ui::SlidingPan>();
    gameObject().SetActive(false);
}

// Called from Awake and again before each login; once the network is initialized it only activates
// the app.
void FacebookShare::InitFb() {
    if (Network().IsInitialized()) {
        Network().ActivateApp();
        return;
    }
    Network().Init([share = std::weak_ptr<FacebookShare*>(alive)] {
        if (const auto live = share.lock()) (*live)->InitCallback();
    });
}

void FacebookShare::InitCallback() {
    if (Network().IsInitialized()) Network().ActivateApp();
}

void FacebookShare::OnShareBtnClick() {
    const AdsManager* ads = AdsManager::Instance();
    if (ads && ads->isInternetConnexionOn) {
        if (slidingPan) slidingPan->OpenPan();
        // The balance shown in the panel may be older than a prize won since it was last open.
        CoinsDisplay* balance = purchaseDialog ? purchaseDialog->shopCoinsDisplay : nullptr;
        // A display that has not started needs no refresh: its own Start reads the balance.
        if (balance && balance->started()) balance->UpdateCoinsDisplay();
        return;
    }
    ShowToast(internetSprite, "check_ic");
}

void FacebookShare::OnFacebookShareClick() {
    LogIn();
}

void FacebookShare::OnCloseBtnClick() {
    if (slidingPan) slidingPan->ClosePan();
}

void FacebookShare::LogIn() {
    InitFb();
    Network().LogInWithReadPermissions(
        // The game never uses an e-mail address, so it does not ask for one.
        {"public_profile"},
        [share = std::weak_ptr<FacebookShare*>(alive)](const engine::LoginResult& result) {
            if (const auto live = share.lock()) (*live)->AuthCallback(result);
        });
}

void FacebookShare::AuthCallback(const engine::LoginResult&) {
    // The result itself is left unread; the network's login state decides.
    if (Network().IsLoggedIn()) {
        ShareApp();
    } else {
        ShowToast(facebookIcon, "f_login");
    }
}

void FacebookShare::ShareApp() {
    Network().ShareLink(
        core::Settings::Current().storePageAddress, SHARE_TITLE, "",
        [share = std::weak_ptr<FacebookShare*>(alive)](const engine::ShareResult& result) {
            if (const auto live = share.lock()) (*live)->ShareCallback(result);
        });
}

void FacebookShare::ShareCallback(const engine::ShareResult& result) {
    if (result.cancelled || !result.error.empty() || !result.postId.empty()) {
        ShowToast(facebookIcon, "f_fail");
        return;
    }
    const DailyAllowance reward(PAID_DATE_KEY);
    if (!reward.IsDue()) {
        // Shared again the same day: thanked, without coins, so shares cannot be farmed.
        ShowToast(facebookIcon, "f_thanks_today");
        return;
    }
    if (core::DataController* data = core::DataController::Instance())
        data->gameData.AddCoins(SHARE_REWARD);
    reward.Spend();
    if (purchaseDialog)
        purchaseDialog->ShowPurchaseDialog(SHARE_REWARD, core::Localized("f_success"));
    core::DataController::SaveCheckpoint();
}

void FacebookShare::ShowToast(const std::string& icon, const char* key) {
    ui::Toast::Show(icon, core::Localized(key));
}

}  // namespace economy
