#pragma once
// The game's own ads as the offline ad network draws them: a coloured card inviting the player
// to another part of the game. As an interstitial it fills the screen over a dimmed backdrop
// with a close button, and stays on the service overlay until the player closes it; the game
// below is paused meanwhile.

#include "engine/math/Vec2.h"
#include "engine/services/OfflineAdContext.h"

namespace engine {

class GameObject;

constexpr const char* INTERSTITIAL_PANEL = "Interstitial";
constexpr const char* REWARDED_VIDEO_PANEL = "RewardedVideo";

// The card (tag, title and body) as a child "Card" of parent, centred, at the given offset.
GameObject& AddHouseAdCard(GameObject& parent, const OfflineAdContext& context, const HouseAd& ad,
                           Vec2 position, Vec2 size);
void ShowInterstitialCard(const OfflineAdContext& context, const HouseAd& ad);
// Whether a full-screen ad is on screen: one at a time.
bool IsFullScreenAdShowing();

}  // namespace engine
