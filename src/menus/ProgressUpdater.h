#pragma once
// A progress bar with an optional percentage label, counting up from zero at half the bar's
// length per second. Lives on a category or test entry, or on the levels panel; its counting
// sequence ends with the object.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace menus {

class ProgressUpdater : public engine::Component {
public:
    static constexpr float RISE_PER_SECOND = 0.5f;

    engine::Text* progressText = nullptr;   // optional
    engine::Image* progressFill = nullptr;  // fill amount is the progress fraction

    // Back to 0 %.
    void Init();
    // Counts from 0 up to the fraction; a count already running goes on alongside.
    void UpdateProgress(float progressValue);

private:
    engine::Routine UpdateProgressValues(float progressValue);
    void Show(float progress);
};

}  // namespace menus
