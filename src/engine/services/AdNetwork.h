#pragma once
// The advertising network as the game sees it: a one-time initialisation with the application
// identifier, then banner and interstitial ad objects made on request and one rewarded-video
// object that reports its outcome through events. Every call and every event happens on the
// main thread, inside the frame. The game talks to the client installed at start-up; tests
// install a scriptable fake in its place.

#include <memory>
#include <string>

#include "engine/scene/Event.h"

namespace engine {

enum class AdPosition { Top, Bottom };

// What a load asks of the network. The game asks for nothing in particular: no keywords, no
// targeting.
struct AdRequest {};

struct AdReward {
    std::string type;
    double amount = 0.0;
};

// A strip the full width of the screen.
class BannerAd {
public:
    virtual ~BannerAd() = default;
    virtual void Load(const AdRequest& request) = 0;
    // A banner shown before its load completes appears when it does.
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void SetPosition(AdPosition position) = 0;
};

// A full-screen ad shown between activities; used up once shown.
class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void Load(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    // False when nothing was shown: not loaded, or another ad is on screen.
    virtual bool Show() = 0;
    // The ad can no longer load or be shown. One already on screen stays until the player
    // closes it.
    virtual void Destroy() = 0;
};

// The network's single rewarded video. A shown video ends with onRewarded then onClosed when
// watched to the end, or with onClosed alone when the player leaves early. It lives as long as
// the network, beyond any screen: subscribers unsubscribe when they go.
class RewardedVideoAd {
public:
    virtual ~RewardedVideoAd() = default;
    virtual void Load(const AdRequest& request, const std::string& adUnitId) = 0;
    virtual bool IsLoaded() const = 0;
    // False when nothing was shown: not loaded, or another ad is on screen.
    virtual bool Show() = 0;

    Event<const AdReward&> onRewarded;
    Event<> onClosed;
    // Never raised from inside Load, so a handler may load again at once.
    Event<const std::string&> onFailedToLoad;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void Initialize(const std::string& applicationId) = 0;
    virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& adUnitId,
                                                   AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
    // The same object on every call; shared so that it outlives a client replaced by a test.
    virtual std::shared_ptr<RewardedVideoAd> RewardedVideo() = 0;

    // The installed client; the offline one with ads on, in English, when none was installed.
    static AdNetwork& Current();
    // Replaces the client. Ad objects made by the previous one stay safe to call.
    static void Install(std::unique_ptr<AdNetwork> network);
};

}  // namespace engine
