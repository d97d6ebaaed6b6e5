#pragma once
// The offline rewarded "video": a full-screen panel with a house ad and a ring counting down
// the seconds. At the end it closes and the video reports the reward then its closing; the
// close button ends it early, which reports the closing alone. The game below is paused while it
// plays; its own countdown runs on the unscaled clock. Lives on the service overlay;
// it outlives nothing: a video object that is gone is simply not told.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/OfflineAdContext.h"

namespace engine {

class Image;
class Text;

class RewardedVideoPanel : public Component {
public:
    static constexpr float SECONDS = 5.0f;

    static void Show(std::weak_ptr<RewardedVideoAd> video, OfflineAdContext& context);

    void CloseEarly();
    bool RunsWhileGamePaused() const override { return true; }

protected:
    void Update() override;

private:
    void End(bool rewarded);

    std::weak_ptr<RewardedVideoAd> video;
    double endsAt = 0.0;
    Image* ring = nullptr;
    Text* secondsLabel = nullptr;
    int shownSeconds = 0;
};

}  // namespace engine
