#pragma once
// The pieces of the riddle screen: its geometry, and the panels that come over play (pause,
// correction, end). RiddleScreen puts them together.

#include "engine/scene/GameObject.h"

namespace ui {
class DarkBackgroundFader;
}

namespace riddles {
class RiddleCorrection;
class RiddlesLevelController;
class RiddlesOptions;
}  // namespace riddles

namespace screens::riddle {

// The sizes the screen is built with. The canvas is always 720 wide; the question takes the height
// that play leaves, so a taller phone gives it more room.
struct Geometry {
    static constexpr float INSTRUCTION_HEIGHT = 44.0f;
    static constexpr float TOP_BAR = 120.0f;  // height of the bar across the top
    float playWidth = 656.0f;                 // of the column holding slots, board and buttons
    float boardCell = 88.0f;                  // side of a board button
    float slotWidth = 60.0f;                  // of an answer slot
    float slotHeight = 76.0f;
    float buttonHeight = 96.0f;  // of the reveal and show-answer buttons
    float gap = 10.0f;
    float letterSize = 44.0f;
    float questionSize = 40.0f;  // the largest size of the riddle's text
    float playHeight() const;    // of the whole play column
};

Geometry MeasureFor(int slots, int boardColumns);

// The pause panel: the sound and music switches and resume.
riddles::RiddlesOptions& MakePausePanel(engine::GameObject& canvas,
                                        ui::DarkBackgroundFader& backdrop);
// The correction panel waiting above the screen, over a backdrop of its own, and the end panel.
// Set its fade once the screen's fade exists.
riddles::RiddleCorrection& MakeCorrectionPanel(engine::GameObject& canvas,
                                               riddles::RiddlesLevelController& controller);

}  // namespace screens::riddle
