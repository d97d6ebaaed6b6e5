#pragma once
// The help state of a level screen: the time freeze and the explanation that stop the timer,
// the options used on the question on screen, and the first-play help pages shown once per save.
// One per level screen (singleton; a second one destroys its own object); dies with its screen.

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "ui/SceneSingleton.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace ui {
class DarkBackgroundFader;
}

namespace quiz {

class Help : public engine::Component, public ui::SceneSingleton<Help> {
public:
    static constexpr float freezeInterval = 15.0f;
    static constexpr float INDICATIONS_DELAY = 0.3f;  // before the copy is made
    static constexpr float INDICATIONS_OPEN_DELAY = 0.4f;  // between the copy and its opening

    // From the layout. The help pages' template must carry a SlidingPan on its root.
    engine::Prefab indicationsPan;
    engine::GameObject* indicationParent = nullptr;
    ui::DarkBackgroundFader* darkBackgroundFader = nullptr;
    engine::Button* timeBtn = nullptr;

    bool isTimeFrozen = false;  // the timer stands still (counted in frozenTime)
    bool explaining = false;    // an explanation was shown: the timer stays stopped
    float frozenTime = 0.0f;
    // Options used on the question on screen.
    bool time = false;
    bool fifty = false;
    bool vote = false;
    bool skip = false;
    bool explanation = false;
    bool isAlreadyExplained = false;
    engine::GameObject* indicationObj = nullptr;  // the copy of the help pages, once made

    // Fresh options for a new question; an arithmetic test keeps a running freeze.
    void InitAtNewQuestion(bool isArithmetic);
    // Starts ShowIndicationsPan on this component.
    void ShowIndications();
    // Waits, marks the pages as seen in the save, copies them and opens them over a dimmed screen.
    engine::Routine ShowIndicationsPan();
    // Closes the help pages and gives the level back.
    void OnGotItBtnClick();

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace quiz
