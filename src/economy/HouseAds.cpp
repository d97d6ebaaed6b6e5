#include "economy/HouseAds.h"

#include "engine/platform/Prefs.h"
#include "engine/services/OfflineAdNetwork.h"

namespace economy {

bool HouseAdsOn() {
    return engine::Prefs::GetInt(HOUSE_ADS_KEY, 1) != 0;
}

void SetHouseAdsOn(bool on) {
    engine::Prefs::SetInt(HOUSE_ADS_KEY, on ? 1 : 0);
    ApplyHouseAdsSwitch();
}

void ApplyHouseAdsSwitch() {
    // Only the game's own network has house ads; another client (a test's fake) has no switch.
    if (auto* offline = dynamic_cast<engine::OfflineAdNetwork*>(&engine::AdNetwork::Current()))
        offline->SetInterstitialsOn(HouseAdsOn());
}

}  // namespace economy
