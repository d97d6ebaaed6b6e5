/*
 * Shows a house ad in a strip that reads the banner's shared state instead of being called by it.
 * Load, Show, Hide and SetPosition change that state, and the strip's Update applies it. Show may
 * come before Load: the content then stays hidden until the ready time passes.
 */
#include "engine/services/OfflineBannerAd.h"

#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/services/ServiceOverlay.h"

namespace engine {

OfflineBannerAd::OfflineBannerAd(std::shared_ptr<OfflineAdContext> sharedContext,
                                 AdPosition position)
    : context(std::move(sharedContext)),
      state(std::make_shared<BannerState>(
          BannerState{std::numeric_limits<double>::infinity(), false, position})) {}

void OfflineBannerAd::Load(const AdRequest&) {
    if (Time::unscaledTime < state->readyAt) state->readyAt = context->LoadReadyAt(true);
}

void OfflineBannerAd::Show() {
    state->shown = true;
    if (stripMade || !context->config.enabled) return;
    const HouseAd* ad = context->TakeHouseAd();
    // stripMade is still false here, so a later Show tries again; once the strip exists, its ad
    // and the language of its title stay fixed.
    if (!ad) return;
    stripMade = true;
    GameObject& strip = ServiceOverlay::Obtain().CreateChild(BannerStrip::NAME);
    BannerStrip& follower = strip.AddComponent<BannerStrip>();
    follower.banner = state;
    GameObject& content =
        overlay::AddPanelImage(strip, "Content", {0.5f, 0.5f}, {}, {}, ad->color, 0.0f);
    content.rectTransform().Stretch();
    overlay::AddLabel(content, "Title", {0.5f, 0.5f}, {}, {680, BannerStrip::HEIGHT - 20},
                      context->Text(ad->title), 34.0f, overlay::WHITE, true);
    follower.content = &content;
    content.SetActive(false);
}

void BannerStrip::Update() {
    const std::shared_ptr<const BannerState> state = banner.lock();
    if (!state) {
        scene().Destroy(gameObject());
        return;
    }
    RectTransform& rect = rectTransform();
    // For the top, edge 1 gives anchors (0,1) to (1,1) and a pivot at the top, so the strip spans
    // the full width and hangs 110 down.
    const float edge = state->position == AdPosition::Top ? 1.0f : 0.0f;
    rect.SetAnchors({0.0f, edge}, {1.0f, edge});
    rect.pivot = {0.5f, edge};
    rect.sizeDelta = {0.0f, HEIGHT};
    content->SetActive(state->shown && Time::unscaledTime >= state->readyAt);
}

}  // namespace engine
