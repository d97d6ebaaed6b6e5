/*
 * Hands out the ads the game draws itself: banners, interstitials and one rewarded video kept for
 * the life of the network. They share one OfflineAdContext with it, so a changed setting reaches
 * ads already handed out. For an interstitial or rewarded video, Load stores a ready time,
 * IsLoaded compares it with the unscaled clock, and Show spends it, so a new Load must follow.
 */
#include "engine/services/OfflineAdNetwork.h"

#include <limits>

#include "engine/platform/Log.h"
#include "engine/scene/Time.h"
#include "engine/services/HouseAdCard.h"
#include "engine/services/OfflineBannerAd.h"
#include "engine/services/RewardedVideoPanel.h"

namespace engine {
namespace {
constexpr double NEVER = std::numeric_limits<double>::infinity();

class OfflineInterstitialAd : public InterstitialAd {
public:
    explicit OfflineInterstitialAd(std::shared_ptr<OfflineAdContext> c) : context(std::move(c)) {}

    void Load(const AdRequest&) override {
        if (!destroyed && !IsLoaded()) readyAt = context->LoadReadyAt(true);
    }
    bool IsLoaded() const override {
        // The switch and the cap are asked at each call, so a finished load can still count as not
        // loaded: with the default gap of 180, an ad shown at 200 holds back the next until about
        // 380.
        return Time::unscaledTime >= readyAt && context->InterstitialAllowed();
    }
    bool Show() override {
        if (!IsLoaded() || IsFullScreenAdShowing()) return false;
        readyAt = NEVER;
        context->lastInterstitialAt = Time::unscaledTime;
        // The dereference relies on LoadReadyAt(true) giving no finite time without a house ad,
        // since IsLoaded has just required one.
        ShowInterstitialCard(*context, *context->TakeHouseAd());
        return true;
    }
    void Destroy() override {
        destroyed = true;
        readyAt = NEVER;
    }

private:
    std::shared_ptr<OfflineAdContext> context;
    double readyAt = NEVER;
    bool destroyed = false;
};

class OfflineRewardedVideo : public RewardedVideoAd,
                             public std::enable_shared_from_this<OfflineRewardedVideo> {
public:
    explicit OfflineRewardedVideo(std::shared_ptr<OfflineAdContext> c) : context(std::move(c)) {}

    void Load(const AdRequest&, const std::string&) override {
        if (!IsLoaded()) readyAt = context->LoadReadyAt(false);
    }
    bool IsLoaded() const override { return Time::unscaledTime >= readyAt; }
    bool Show() override {
        if (!IsLoaded() || IsFullScreenAdShowing()) return false;
        readyAt = NEVER;
        // weak_from_this needs this object held by a shared_ptr, as the network's constructor
        // does.
        RewardedVideoPanel::Show(weak_from_this(), *context);
        return true;
    }

private:
    std::shared_ptr<OfflineAdContext> context;
    double readyAt = NEVER;
};
}  // namespace

// The rewarded video is built from context, so context must stay declared before it: members are
// initialised in declaration order.
OfflineAdNetwork::OfflineAdNetwork(AdsConfig config)
    : context(std::make_shared<OfflineAdContext>(
          OfflineAdContext{std::move(config), ServiceTexts::LoadPackaged()})),
      rewarded(std::make_shared<OfflineRewardedVideo>(context)) {
    if (!context->config.enabled) Log::Info("Ads are switched off: no ad will load");
}

void OfflineAdNetwork::SetLanguage(std::string language) {
    context->config.language = std::move(language);
}

void OfflineAdNetwork::SetInterstitialsOn(bool on) {
    context->config.interstitialsOn = on;
}

// House ads need no account with anyone: there is nothing to set up.
void OfflineAdNetwork::Initialize(const std::string&) {}

std::unique_ptr<BannerAd> OfflineAdNetwork::CreateBanner(const std::string&, AdPosition position) {
    return std::make_unique<OfflineBannerAd>(context, position);
}

std::unique_ptr<InterstitialAd> OfflineAdNetwork::CreateInterstitial(const std::string&) {
    return std::make_unique<OfflineInterstitialAd>(context);
}

}  // namespace engine
