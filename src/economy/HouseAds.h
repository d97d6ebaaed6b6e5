#pragma once
// The player's switch for the house ads shown between activities: kept in the preferences
// ("house_ads", on when absent), handed to the offline ad network when the game starts and
// whenever the player flips it. Rewarded videos, which the player asks for, are not affected.
// Free functions: nothing to own.

namespace economy {

constexpr const char* HOUSE_ADS_KEY = "house_ads";

bool HouseAdsOn();
// Stores the switch and applies it to the ad network at once.
void SetHouseAdsOn(bool on);
// Applies the stored switch to the ad network (at start).
void ApplyHouseAdsSwitch();

}  // namespace economy
