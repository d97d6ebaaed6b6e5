#pragma once
// The right or wrong icon that plays over the level after each answer, and tells the level
// controller when it has finished (0.75 s). Invisible between answers. One per level screen
// (singleton; a second one destroys its own object); dies with its screen.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/ui/Color.h"

namespace engine {
class Image;
}

namespace quiz {

class AnswerCorrectionIcon : public engine::Component,
                             public engine::SceneSingleton<AnswerCorrectionIcon> {
public:
    static constexpr float GROW_DURATION = 0.25f;
    static constexpr float CONTOUR_DURATION = 0.3f;
    static constexpr float CONTOUR_WAIT = 0.35f;
    static constexpr float CONTOUR_SCALE = 1.2f;
    static constexpr float FADE_DURATION = 0.15f;
    static constexpr float ANIMATION_DURATION = 0.75f;  // then the level moves on
    static constexpr engine::Color CORRECT_CONTOUR{0, 200, 83, 0};
    static constexpr engine::Color WRONG_CONTOUR{244, 67, 54, 0};

    // From the layout.
    std::string correctSprite;
    std::string wrongSprite;
    engine::Image* holderImage = nullptr;
    engine::Image* contour = nullptr;

    void Correct(bool isCorrect);

protected:
    void Awake() override;

private:
    engine::Routine IconAnimation();
    engine::Routine NotifyLevel();
};

}  // namespace quiz
