/*
 * Stands in for an ad network by keeping a call log and a small load state per ad. The network and
 * its ads own one Shared record together, through which ads log their calls and learn whether a
 * load completes at once. Interstitials also register their load state there, so that
 * CompleteLoads can reach them, while the single rewarded video is held directly by the network.
 * The test then drives the outcome through the Complete, Fail, Finish and Close methods.
 */
#include "engine/services/FakeAdNetwork.h"

#include <algorithm>

namespace engine {

// A load goes from None to Loaded, directly or by way of Pending; a successful Show puts it back
// to None, so each showing needs a fresh load.
enum class FakeLoad { None, Pending, Loaded };

// Held by shared_ptr in the network and in each ad, so an ad that outlives the network still has a
// log to write to.
struct FakeAdNetwork::Shared {
    std::vector<std::string> calls;
    bool loadsAtOnce = true;
    // Points at the load member inside each ad: the constructor adds the entry and the destructor
    // removes it.
    std::vector<FakeLoad*> interstitialLoads;  // of the live interstitials

    FakeLoad Requested() const { return loadsAtOnce ? FakeLoad::Loaded : FakeLoad::Pending; }
};

namespace {
const char* PositionName(AdPosition position) {
    return position == AdPosition::Top ? "Top" : "Bottom";
}

class FakeBanner : public BannerAd {
public:
    explicit FakeBanner(std::shared_ptr<FakeAdNetwork::Shared> s) : shared(std::move(s)) {}
    void Load(const AdRequest&) override { shared->calls.push_back("Banner.Load"); }
    void Show() override { shared->calls.push_back("Banner.Show"); }
    void Hide() override { shared->calls.push_back("Banner.Hide"); }
    void SetPosition(AdPosition position) override {
        shared->calls.push_back(std::string("Banner.SetPosition ") + PositionName(position));
    }

private:
    std::shared_ptr<FakeAdNetwork::Shared> shared;
};

class FakeInterstitial : public InterstitialAd {
public:
    explicit FakeInterstitial(std::shared_ptr<FakeAdNetwork::Shared> s) : shared(std::move(s)) {
        shared->interstitialLoads.push_back(&load);
    }
    // Without this, CompleteLoads would write through a pointer to a dead ad.
    ~FakeInterstitial() override { std::erase(shared->interstitialLoads, &load); }

    void Load(const AdRequest&) override {
        shared->calls.push_back("Interstitial.Load");
        // A loaded ad stays loaded even when loads are set to wait, and a destroyed one never
        // loads again, though the call is still logged.
        if (!destroyed && load != FakeLoad::Loaded) load = shared->Requested();
    }
    bool IsLoaded() const override { return load == FakeLoad::Loaded; }
    bool Show() override {
        if (!IsLoaded()) {
            shared->calls.push_back("Interstitial.Show: not loaded");
            return false;
        }
        shared->calls.push_back("Interstitial.Show");
        load = FakeLoad::None;
        return true;
    }
    void Destroy() override {
        shared->calls.push_back("Interstitial.Destroy");
        destroyed = true;
        load = FakeLoad::None;
    }

private:
    std::shared_ptr<FakeAdNetwork::Shared> shared;
    FakeLoad load = FakeLoad::None;
    bool destroyed = false;
};
}  // namespace

// One instance serves every caller of RewardedVideo. Its load and showing fields are public
// because the network changes them on the test's behalf.
class FakeAdNetwork::Rewarded : public RewardedVideoAd {
public:
    explicit Rewarded(std::shared_ptr<Shared> s) : shared(std::move(s)) {}

    void Load(const AdRequest&, const std::string& adUnitId) override {
        shared->calls.push_back("RewardedVideo.Load " + adUnitId);
        if (load != FakeLoad::Loaded) load = shared->Requested();
    }
    bool IsLoaded() const override { return load == FakeLoad::Loaded; }
    bool Show() override {
        // A second Show during a video is refused with the same log text, even if the next video
        // has loaded by then.
        if (!IsLoaded() || showing) {
            shared->calls.push_back("RewardedVideo.Show: not loaded");
            return false;
        }
        shared->calls.push_back("RewardedVideo.Show");
        // Cleared at the start of the showing, so the next video can be loaded while this one is
        // still on.
        load = FakeLoad::None;
        showing = true;
        return true;
    }

    FakeLoad load = FakeLoad::None;
    bool showing = false;

private:
    std::shared_ptr<Shared> shared;
};

// Members are initialised in declaration order, so shared must stay declared before rewarded,
// which copies it.
FakeAdNetwork::FakeAdNetwork()
    : shared(std::make_shared<Shared>()), rewarded(std::make_shared<Rewarded>(shared)) {}

const std::vector<std::string>& FakeAdNetwork::calls() const {
    return shared->calls;
}
void FakeAdNetwork::ClearCalls() {
    shared->calls.clear();
}
// Affects later Load calls only; a load already pending still waits for CompleteLoads or another
// Load.
void FakeAdNetwork::SetLoadsCompleteAtOnce(bool atOnce) {
    shared->loadsAtOnce = atOnce;
}

// Moves pending loads on and leaves ads that were never asked to load alone. No event is raised:
// the game sees the change through IsLoaded.
void FakeAdNetwork::CompleteLoads() {
    for (FakeLoad* load : shared->interstitialLoads)
        if (*load == FakeLoad::Pending) *load = FakeLoad::Loaded;
    if (rewarded->load == FakeLoad::Pending) rewarded->load = FakeLoad::Loaded;
}

void FakeAdNetwork::FailRewardedLoad(const std::string& error) {
    // Drops the load whatever its state, so a video that had already loaded is lost too.
    rewarded->load = FakeLoad::None;
    rewarded->onFailedToLoad.Invoke(error);
}

bool FakeAdNetwork::rewardedVideoShowing() const {
    return rewarded->showing;
}

void FakeAdNetwork::FinishRewardedVideo() {
    if (!rewarded->showing) return;
    // Cleared before the events, so a handler that asks sees no video showing and may show the
    // next one.
    rewarded->showing = false;
    rewarded->onRewarded.Invoke(AdReward{"reward", 1.0});
    rewarded->onClosed.Invoke();
}

void FakeAdNetwork::CloseRewardedVideo() {
    if (!rewarded->showing) return;
    rewarded->showing = false;
    rewarded->onClosed.Invoke();
}

void FakeAdNetwork::Initialize(const std::string& applicationId) {
    shared->calls.push_back("Initialize " + applicationId);
}

std::unique_ptr<BannerAd> FakeAdNetwork::CreateBanner(const std::string& adUnitId,
                                                      AdPosition position) {
    shared->calls.push_back("Banner.Create " + adUnitId + " " + PositionName(position));
    return std::make_unique<FakeBanner>(shared);
}

std::unique_ptr<InterstitialAd> FakeAdNetwork::CreateInterstitial(const std::string& adUnitId) {
    shared->calls.push_back("Interstitial.Create " + adUnitId);
    return std::make_unique<FakeInterstitial>(shared);
}

std::shared_ptr<RewardedVideoAd> FakeAdNetwork::RewardedVideo() {
    return rewarded;
}

}  // namespace engine
