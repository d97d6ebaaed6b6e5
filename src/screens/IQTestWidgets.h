#pragma once
// The pieces of the IQ test screen: the two pools' item templates and the panels over the test
// (results with the IQ curve, explanation). IQTestScreen puts them together.

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace ui {
class DarkBackgroundFader;
}

namespace iqtest {
class IQExplanation;
class IQTestEndLevelMenu;
}  // namespace iqtest

namespace screens::iq {

// Pool templates: a question picture, and an answer button with its highlight and its mark.
engine::Prefab QuestionPicturePrefab();
engine::Prefab AnswerButtonPrefab();

// The results panel ("Canvas/IQTestEndLevelMenu/Card/..."), hidden until the test ends.
iqtest::IQTestEndLevelMenu& MakeResultsPanel(engine::GameObject& canvas,
                                             ui::DarkBackgroundFader& backdrop);
// The explanation card ("Canvas/ExplanationPan"), closed until the explanation button opens it.
iqtest::IQExplanation& MakeExplanationPanel(engine::GameObject& canvas,
                                            ui::DarkBackgroundFader& backdrop);

}  // namespace screens::iq
