/*
 * Runs a single endless connectivity probe and hands rewarded-video requests to the
 * AdNetworkManager. Awake claims the singleton before it starts the probe, so a duplicate object
 * never sends requests. Each turn of the probe waits for its answer, publishes it in
 * isInternetConnexionOn and sleeps for what is left of the period.
 */
#include "economy/AdsManager.h"

#include <memory>

#include "core/Settings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/services/Http.h"

namespace economy {
namespace {
// Shared with the request's callback, which may arrive after the probe has ended.
struct ProbeAnswer {
    // Kept apart from `ok` so that a failed response ends the wait as well.
    bool done = false;
    bool ok = false;
};
}  // namespace

void AdsManager::Awake() {
    if (!ClaimInstance(*this)) {
        scene().Destroy(gameObject());
        return;
    }
    StartRoutine(ConnectivityProbe());
}

void AdsManager::ShowRewardedVideoAd(AdNetworkManager::ResultCallback callback) {
    if (!adNetworkManager) {
        if (callback) callback(ShowResult::Failed);
        return;
    }
    // The receiver must be in place first, because showing may answer Failed before it returns.
    adNetworkManager->callbackResult = std::move(callback);
    adNetworkManager->ShowRewardBasedVideo();
}

engine::Routine AdsManager::ConnectivityProbe() {
    while (true) {
        const double started = engine::Time::time;
        // Each turn has its own answer, kept alive by the callback and the awaiter together.
        const auto answer = std::make_shared<ProbeAnswer>();
        engine::Http::Get(core::Settings::Current().connectivityProbeAddress,
                          engine::Http::DEFAULT_TIMEOUT_SECONDS,
                          [answer](const engine::HttpResponse& response) {
                              answer->done = true;
                              answer->ok = response.ok;
                          });
        // A named awaiter: g++ 12 destroys a temporary one holding a shared capture twice.
        engine::Until answered{[answer] { return answer->done; }};
        co_await answered;
        isInternetConnexionOn = answer->ok;
        // An answer after 1.2 s leaves a wait of 1.8 s; one that took 3 s or more is followed by
        // the next request at once.
        const double elapsed = engine::Time::time - started;
        if (elapsed < PROBE_PERIOD)
            co_await engine::Wait{static_cast<float>(PROBE_PERIOD - elapsed)};
    }
}

}  // namespace economy
