#pragma once
// The statistics panel's second page: per day over the last 30 days, the plays and the stars
// won as bars, and the best speed, attention, arithmetic score and IQ so far as rows of points.
// Reads the play history each time the page is shown, never per frame; the panel shows its
// first page again whenever it closes. Lives on the panel's card; dies with its screen.

#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "menus/ProgressSeries.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace core {
class LocalizedText;
}
namespace ui {
class SlidingPan;
}

namespace menus {

// One chart of the page, from the layout: a bar or a point per day, its axis labels.
struct ProgressChart {
    std::array<engine::Image*, ProgressSeries::DAYS> marks{};
    float height = 0.0f;                   // of the marks' area
    float markSize = 0.0f;                 // points only: the side of a point; bars: 0
    engine::Text* top = nullptr;           // the largest value, at the top of the axis
    std::array<engine::Text*, 3> dates{};  // under the first, middle and last day; optional
};

class ProgressPage : public engine::Component {
public:
    ui::SlidingPan* slidingPan = nullptr;      // from the layout: the panel's own
    engine::GameObject* page = nullptr;        // from the layout: hidden on the first page
    core::LocalizedText* switchKey = nullptr;  // from the layout: the page button's label
    engine::GameObject* emptyNote = nullptr;   // from the layout: shown while nothing is played
    ProgressChart played;
    ProgressChart stars;
    std::array<ProgressChart, ProgressSeries::BESTS> bests;

    // Bound to the page button: to the other page.
    void SwitchPage();

protected:
    void Awake() override;

private:
    void Show(bool progress);
    void Fill();

    bool shown = false;
    engine::Subscription lerpEnd;
};

}  // namespace menus
