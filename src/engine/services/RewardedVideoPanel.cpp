/*
 * Builds a timed full-screen panel and reports how it ended to the video object behind it. Show
 * assembles the widgets and stores the deadline, Update redraws the countdown from that deadline,
 * and both the timeout and the close button finish through End. The video is held only weakly, so
 * the panel never keeps it alive.
 */
#include "engine/services/RewardedVideoPanel.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/GamePauseHold.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/services/HouseAdCard.h"
#include "engine/services/ServiceOverlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {
constexpr Color SCREEN{18, 18, 24, 255};
constexpr Color ACCENT{255, 193, 7, 255};
constexpr Vec2 TOP{0.5f, 1.0f};
constexpr Vec2 TOP_RIGHT{1.0f, 1.0f};
}  // namespace

void RewardedVideoPanel::Show(std::weak_ptr<RewardedVideoAd> video, OfflineAdContext& context) {
    GameObject& panel = overlay::AddFullScreenPanel(REWARDED_VIDEO_PANEL, SCREEN);
    panel.AddComponent<GamePauseHold>();
    RewardedVideoPanel& self = panel.AddComponent<RewardedVideoPanel>();
    self.video = std::move(video);
    self.endsAt = Time::unscaledTime + SECONDS;
    // Matches the label's first text, so Update leaves the label alone until the number changes.
    self.shownSeconds = static_cast<int>(SECONDS);

    overlay::AddPanelImage(panel, "RingTrack", TOP, {0, -150}, {150, 150},
                           overlay::WHITE.WithAlpha(50), 75.0f);
    GameObject& ring =
        overlay::AddPanelImage(panel, "Ring", TOP, {0, -150}, {150, 150}, ACCENT, 75.0f);
    self.ring = ring.GetComponent<Image>();
    // The fill starts at 12 o'clock and shrinks back to it as time runs out: with 2.5 of 5 seconds
    // left, fillAmount is 0.5 and half the disk remains.
    self.ring->fillMethod = FillMethod::Radial360;
    self.ring->fillOrigin = FillOrigin::Top;
    self.ring->raycastTarget = false;
    self.secondsLabel =
        &overlay::AddLabel(ring, "Seconds", {0.5f, 0.5f}, {}, {150, 150},
                           std::to_string(self.shownSeconds), 60.0f, overlay::WHITE, true);
    overlay::AddLabel(panel, "Caption", TOP, {0, -320}, {620, 90}, context.Text("reward_caption"),
                      30.0f, overlay::WHITE.WithAlpha(220));
    if (const HouseAd* ad = context.TakeHouseAd())
        AddHouseAdCard(panel, context, *ad, {0, -150}, {600, 700});
    // Added last, so it is drawn over the card and hit before it.
    Button& close = overlay::AddButton(panel, "CloseButton", TOP_RIGHT, {-30, -40}, {200, 84},
                                       context.Text("close"), overlay::WHITE.WithAlpha(40),
                                       overlay::WHITE, [&self] { self.CloseEarly(); });
    overlay::SetBackButton(panel, close);
}

void RewardedVideoPanel::Update() {
    const double left = endsAt - Time::unscaledTime;
    if (left <= 0.0) {
        End(true);
        return;
    }
    ring->fillAmount = static_cast<float>(left / SECONDS);
    // Rounding up keeps the last second at 1 instead of 0: 4.2 seconds left shows 5, 0.3 shows 1.
    const int seconds = static_cast<int>(std::ceil(left));
    if (seconds == shownSeconds) return;
    shownSeconds = seconds;
    secondsLabel->SetNumber(seconds);
}

void RewardedVideoPanel::CloseEarly() {
    End(false);
}

void RewardedVideoPanel::End(bool rewarded) {
    // A close click and the timeout can fall in the same frame; the second one stops here, so the
    // ending is reported once.
    if (gameObject().isDestroyed()) return;
    // Gone before the handlers run, so they may show the next video at once.
    scene().Destroy(gameObject());
    // The shared pointer keeps the video alive through both handlers, even if the first one drops
    // its owner's reference.
    const std::shared_ptr<RewardedVideoAd> shown = video.lock();
    if (!shown) return;
    if (rewarded) shown->onRewarded.Invoke(AdReward{"reward", 1.0});
    shown->onClosed.Invoke();
}

}  // namespace engine
