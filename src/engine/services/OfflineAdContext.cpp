/*
 * Decides when an offline ad load is ready, whether enough time has passed for another
 * interstitial, and which house ad comes next.
 */
#include "engine/services/OfflineAdContext.h"

#include <limits>

#include "engine/scene/Time.h"

namespace engine {

double OfflineAdContext::LoadReadyAt(bool needsHouseAd) const {
    // Infinity is a time never reached, so such a load never becomes ready.
    if (!config.enabled || (needsHouseAd && texts.houseAds().empty()))
        return std::numeric_limits<double>::infinity();
    return Time::unscaledTime + config.loadSeconds;
}

bool OfflineAdContext::InterstitialAllowed() const {
    return config.interstitialsOn &&
           Time::unscaledTime >= lastInterstitialAt + config.interstitialGap;
}

const HouseAd* OfflineAdContext::TakeHouseAd() {
    const auto& ads = texts.houseAds();
    if (ads.empty()) return nullptr;
    // Wraps round: with 3 ads, counts 2, 3 and 4 pick indices 2, 0 and 1.
    return &ads[nextHouseAd++ % ads.size()];
}

}  // namespace engine
