/*
 * Lays out a house ad as a card and, for an interstitial, wraps it in a dimmed full-screen panel
 * with a close button. The panel's name on the service overlay is the only record that an ad is
 * showing: IsFullScreenAdShowing searches for it, and destroying the panel ends the ad.
 */
#include "engine/services/HouseAdCard.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/GamePauseHold.h"
#include "engine/scene/Scene.h"
#include "engine/services/ServiceOverlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 BOTTOM{0.5f, 0.0f};
}  // namespace

GameObject& AddHouseAdCard(GameObject& parent, const OfflineAdContext& context, const HouseAd& ad,
                           Vec2 position, Vec2 size) {
    GameObject& card =
        overlay::AddPanelImage(parent, "Card", CENTRE, position, size, ad.color, 36.0f);
    // Leaves 80 units for the side margins: a card 600 wide gets texts 520 wide.
    const float width = size.x - 80.0f;
    overlay::AddLabel(card, "Tag", TOP, {0, -36}, {width, 40}, context.Text("ad_tag"), 26.0f,
                      overlay::WHITE.WithAlpha(210));
    // The texts below have fixed offsets, so a card without an icon keeps the gap rather than
    // closing up.
    if (!ad.icon.empty()) {
        Image& icon =
            overlay::AddBox(card, "Icon", TOP, {0, -100}, {160, 160}).AddComponent<Image>();
        icon.sprite = ad.icon;
        icon.preserveAspect = true;
        // Keeps the picture from catching presses.
        icon.raycastTarget = false;
    }
    overlay::AddLabel(card, "Title", TOP, {0, -280}, {width, 140}, context.Text(ad.title), 48.0f,
                      overlay::WHITE, true);
    overlay::AddLabel(card, "Body", TOP, {0, -430}, {width, 200}, context.Text(ad.body), 32.0f,
                      overlay::WHITE);
    return card;
}

void ShowInterstitialCard(const OfflineAdContext& context, const HouseAd& ad) {
    GameObject& panel = overlay::AddFullScreenPanel(INTERSTITIAL_PANEL, overlay::DIM);
    // Sits on the panel itself, so the hold goes when the panel does.
    panel.AddComponent<GamePauseHold>();
    GameObject& card = AddHouseAdCard(panel, context, ad, {0, 0}, {600, 820});
    GameObject* closing = &panel;  // the button dies with the panel, so the pointer outlives it
    // Takes the card's colours reversed, with the ad's colour for the label on white.
    Button& close = overlay::AddButton(card, "CloseButton", BOTTOM, {0, 50}, {360, 100},
                                       context.Text("close"), overlay::WHITE, ad.color,
                                       [closing] { closing->scene().Destroy(*closing); });
    overlay::SetBackButton(panel, close);
}

// Matches by name, so a full-screen ad counts only while its panel bears one of these two names.
bool IsFullScreenAdShowing() {
    const GameObject& root = ServiceOverlay::Obtain();
    return root.Find(INTERSTITIAL_PANEL) || root.Find(REWARDED_VIDEO_PANEL);
}

}  // namespace engine
