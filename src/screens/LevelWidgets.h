#pragma once
// The pieces of the level screen: localized labels and buttons, the item templates of the two
// pools, the heads-up widgets and the panels around play. Each builder makes a named subtree
// under its parent and wires it to the level's components; LevelScreen puts them together.

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"
#include "screens/KeyedWidgets.h"

namespace ui {
class DarkBackgroundFader;
class SlidingPan;
}  // namespace ui

namespace economy {
class CoinsDisplay;
class Rater;
}  // namespace economy

namespace quiz {
class EndLevelMenuPan;
class LevelStartScreen;
class MemorisePhase;
class MissFeedback;
class PausePan;
}  // namespace quiz

namespace screens::level {

// A card on a pop-in panel: the panel object (full-screen, transparent) holds the card "Card".
engine::GameObject& MakePopPanel(engine::GameObject& parent, const std::string& name,
                                 engine::Vec2 cardSize, ui::DarkBackgroundFader* backdrop);

// Pool templates.
// The number key of an answer button, on its top-left corner, hidden until the keyboard is used
// (ui/NumberKeys).
void MakeNumberKeyHint(engine::GameObject& button);
engine::Prefab QuestionItemPrefab();
engine::Prefab AnswerButtonPrefab();

// Heads-up widgets.
economy::CoinsDisplay& MakeCoinsDisplay(engine::GameObject& parent);
quiz::LevelStartScreen& MakeStartScreen(engine::GameObject& canvas, const std::string& testKey,
                                        const std::string& instructionKey);
void MakeCorrectionIcon(engine::GameObject& canvas);
// The "Time's up!" mark of a time-out, shown by the miss feedback.
void MakeTimeUpMark(engine::GameObject& canvas, quiz::MissFeedback& feedback);
// The memorise phase's countdown, where the help bar and the answers stand once it is asked:
// "Remember what you see", a draining bar and the whole seconds left.
void MakeMemoriseCountdown(engine::GameObject& canvas, quiz::MemorisePhase& phase);

// Panels.
quiz::PausePan& MakePausePan(engine::GameObject& canvas, ui::DarkBackgroundFader& backdrop);
// A full-width button of a panel's column of buttons, its top `y` below the card's top.
engine::Button& StackedButton(engine::GameObject& card, const std::string& name,
                              const std::string& key, engine::Color color, engine::Color labelColor,
                              float y, float width = 420.0f);

quiz::EndLevelMenuPan& MakeResultsPan(engine::GameObject& canvas, ui::DarkBackgroundFader& backdrop,
                                      economy::CoinsDisplay& coinsDisplay);
economy::Rater& MakeRater(engine::GameObject& canvas);

}  // namespace screens::level
