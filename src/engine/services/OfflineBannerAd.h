#pragma once
// The offline banner: a strip the width of the screen at its top or bottom with one of the
// game's house ads, drawn on the service overlay. The strip follows the banner's state each
// frame and goes away with the banner object, which the game owns.

#include <memory>

#include "engine/scene/Component.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/OfflineAdContext.h"

namespace engine {

struct BannerState {
    double readyAt;
    bool shown = false;
    AdPosition position;
};

class OfflineBannerAd : public BannerAd {
public:
    OfflineBannerAd(std::shared_ptr<OfflineAdContext> context, AdPosition position);

    void Load(const AdRequest& request) override;
    void Show() override;
    void Hide() override { state->shown = false; }
    void SetPosition(AdPosition position) override { state->position = position; }

private:
    std::shared_ptr<OfflineAdContext> context;
    std::shared_ptr<BannerState> state;
    bool stripMade = false;
};

// The strip itself, on the overlay.
class BannerStrip : public Component {
public:
    static constexpr const char* NAME = "Banner";
    static constexpr float HEIGHT = 110.0f;

    std::weak_ptr<const BannerState> banner;
    GameObject* content = nullptr;

protected:
    void Update() override;
};

}  // namespace engine
