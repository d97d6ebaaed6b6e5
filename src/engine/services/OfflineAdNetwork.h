#pragma once
// The ad network of the game as players get it: no outside network, only the game's own house
// ads drawn on the service overlay. Loads complete after a short delay; an interstitial is a
// card inviting the player to another part of the game, a rewarded video a panel counting down
// five seconds. Interstitials are capped in frequency and can be switched off by the player;
// rewarded videos stay available. With ads switched off in the settings nothing ever loads, so
// every show fails. Installed once at start-up (see AdNetwork::Install) and kept for the run.

#include <memory>

#include "engine/services/AdNetwork.h"
#include "engine/services/OfflineAdContext.h"

namespace engine {

class OfflineAdNetwork : public AdNetwork {
public:
    explicit OfflineAdNetwork(AdsConfig config);

    // The language of the panels shown from now on.
    void SetLanguage(std::string language);
    // The player's switch for interstitials, from now on.
    void SetInterstitialsOn(bool on);

    void Initialize(const std::string& applicationId) override;
    std::unique_ptr<BannerAd> CreateBanner(const std::string& adUnitId,
                                           AdPosition position) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
    std::shared_ptr<RewardedVideoAd> RewardedVideo() override { return rewarded; }

private:
    std::shared_ptr<OfflineAdContext> context;
    std::shared_ptr<RewardedVideoAd> rewarded;
};

}  // namespace engine
