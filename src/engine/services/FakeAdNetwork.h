#pragma once
// A scriptable ad network for tests. It draws nothing: it writes down every call the game makes,
// completes loads at once or when the test says so, and lets the test end a shown video with
// or without the reward, or fail a load. Made by a test and installed in place of the offline
// network; its ad objects stay safe to call after it is gone.

#include <memory>
#include <string>
#include <vector>

#include "engine/services/AdNetwork.h"

namespace engine {

class FakeAdNetwork : public AdNetwork {
public:
    FakeAdNetwork();

    // In order, e.g. "Initialize app-1", "Interstitial.Create unit-2", "Interstitial.Load",
    // "Interstitial.Show", "Interstitial.Show: not loaded", "RewardedVideo.Load unit-3".
    const std::vector<std::string>& calls() const;
    void ClearCalls();

    // True (the default): every load completes at once. False: loads wait for CompleteLoads.
    void SetLoadsCompleteAtOnce(bool atOnce);
    void CompleteLoads();
    // The rewarded video is not loaded and reports the error as a failed load.
    void FailRewardedLoad(const std::string& error);

    bool rewardedVideoShowing() const;
    // Watched to the end: the reward, then the closing.
    void FinishRewardedVideo();
    // Left early: the closing alone.
    void CloseRewardedVideo();

    void Initialize(const std::string& applicationId) override;
    std::unique_ptr<BannerAd> CreateBanner(const std::string& adUnitId,
                                           AdPosition position) override;
    std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) override;
    std::shared_ptr<RewardedVideoAd> RewardedVideo() override;

    struct Shared;
    class Rewarded;

private:
    std::shared_ptr<Shared> shared;
    std::shared_ptr<Rewarded> rewarded;
};

}  // namespace engine
