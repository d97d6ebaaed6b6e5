#pragma once
// What the offline ad network shares with the ad objects it makes: the settings, the language
// of the panels, their texts and the turn of the house ads. Held by the network and by each of
// its ad objects, so an ad object stays safe to use after its network is gone.

#include <cstddef>
#include <string>

#include "engine/services/ServiceTexts.h"

namespace engine {

struct AdsConfig {
    bool enabled = true;          // false: nothing loads and every show fails
    bool interstitialsOn = true;  // the player's switch: false, no interstitial has an ad to show
    std::string language = "en";  // of the panels' texts: "en" or "fr"
    float loadSeconds = 1.0f;     // how long a load takes
    // The frequency cap: no interstitial in the first gap of a run, nor within a gap of the last
    // one shown. Rewarded videos, asked for by the player, are never capped.
    float interstitialGap = 180.0f;
};

struct OfflineAdContext {
    AdsConfig config;
    ServiceTexts texts;
    std::size_t nextHouseAd = 0;
    double lastInterstitialAt = 0.0;  // unscaled time; the run's start counts as the last one

    // Whether the network has an interstitial to fill a request now (switch and cap).
    bool InterstitialAllowed() const;

    // When a load asked for now completes: never with ads off, nor for a house ad when the texts
    // file brought none.
    double LoadReadyAt(bool needsHouseAd) const;
    // The house ads take turns; nullptr when there are none.
    const HouseAd* TakeHouseAd();
    std::string Text(std::string_view key) const { return texts.Get(key, config.language); }
    std::string Text(const LocalizedText& text) const {
        return ServiceTexts::Pick(text, config.language);
    }
};

}  // namespace engine
