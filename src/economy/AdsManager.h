#pragma once
// The game's door to advertising and connectivity: the singleton on the persistent object that
// owns the connectivity probe (a request every 3 s for the whole run) and passes rewarded-video
// requests to its AdNetworkManager. Created on screen 0, lives for the run; a second one
// destroys its own object.

#include "economy/AdNetworkManager.h"
#include "economy/ShowResult.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneSingleton.h"

namespace economy {

class AdsManager : public engine::Component, public engine::SceneSingleton<AdsManager> {
public:
    static constexpr float PROBE_PERIOD = 3.0f;  // seconds between the starts of two probes

    AdNetworkManager* adNetworkManager = nullptr;  // from the layout
    bool isInternetConnexionOn = false;            // the latest probe's outcome

    // Shows a rewarded video; its result goes to `callback`, which replaces the receiver
    // registered before.
    void ShowRewardedVideoAd(AdNetworkManager::ResultCallback callback);

protected:
    void Awake() override;

private:
    engine::Routine ConnectivityProbe();
};

}  // namespace economy
