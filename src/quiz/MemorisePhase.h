#pragma once
// The memorise phase of a memory question: before the question is asked, the question area shows
// what to remember (all at once, or one item after another) under a draining countdown; the help
// bar and the drawing pad's pencil step aside meanwhile. The countdown stands still while the
// level is not being played (pause panel, help pages) or the game is in the background; at zero
// the level asks the question. One per level screen, beside the level controller; dies with it.

#include "core/CatalogueData.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace drawing {
class DrawDisplayer;
}

namespace quiz {

class MemorisePhase : public engine::Component {
public:
    // From the layout.
    engine::GameObject* countdown = nullptr;  // shown during the phase
    engine::Image* countdownBar = nullptr;    // its fill drains to nothing
    engine::Text* secondsText = nullptr;
    engine::Text* stepText = nullptr;       // "2 of 5", while items come one after another
    engine::GameObject* helpBar = nullptr;  // set aside during the phase
    engine::GameObject* pencil = nullptr;
    drawing::DrawDisplayer* drawingPad = nullptr;

    // Starts the phase of question `next` when it has one; false: ask it at once.
    bool Begin(const core::CompleteQuestionData& next);
    // Ends a running phase without asking (the level starts again or ends).
    void Cancel();
    bool IsRunning() const { return question != nullptr; }
    float SecondsLeft() const { return secondsLeft; }
    // The item on screen of a one-by-one phase (0 for a phase that shows all at once).
    int ShownStep() const { return shownStep; }

protected:
    void Update() override;

private:
    void ShowStep(int step);
    void ShowPlayControls(bool show);
    void UpdateCountdown();

    const core::CompleteQuestionData* question = nullptr;
    float secondsLeft = 0.0f;
    int shownStep = 0;
    int shownSeconds = -1;
};

}  // namespace quiz
