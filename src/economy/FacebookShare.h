#pragma once
// Rewarded sharing: the menu's share button opens a small share panel when the internet can be
// reached; the panel's share button logs the player in with the social network and posts a link
// to the game's store page. The first completed share of a day pays 200 coins, shown in the
// reward dialog; later ones that day are thanked by a toast, as is every other outcome. Lives on
// the share panel's object (hidden until opened); dies with its screen, and answers from the
// network that arrive after that are dropped.

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
struct LoginResult;
struct ShareResult;
}  // namespace engine

namespace ui {
class SlidingPan;
}

namespace economy {

class PurchaseDialog;

class FacebookShare : public engine::Component {
public:
    static constexpr int SHARE_REWARD = 200;
    static constexpr const char* SHARE_TITLE = "Tavrin";
    // Preferences key: when a share last paid.
    static constexpr const char* PAID_DATE_KEY = "share_paid_date";

    std::string internetSprite;                // from the layout: icon of the no-internet toast
    PurchaseDialog* purchaseDialog = nullptr;  // from the layout
    std::string facebookIcon;                  // from the layout: icon of the other toasts
    ui::SlidingPan* slidingPan = nullptr;      // of its own object, taken when first active

    void InitFb();
    void InitCallback();
    void OnShareBtnClick();
    void OnFacebookShareClick();
    void OnCloseBtnClick();
    void LogIn();
    void AuthCallback(const engine::LoginResult& result);
    void ShareApp();
    void ShareCallback(const engine::ShareResult& result);

protected:
    void Awake() override;
    void Start() override;

private:
    void ShowToast(const std::string& icon, const char* key);

    std::shared_ptr<FacebookShare*> alive = std::make_shared<FacebookShare*>(this);
};

}  // namespace economy
