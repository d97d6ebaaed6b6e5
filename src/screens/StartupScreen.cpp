#include "screens/StartupScreen.h"

#include "core/PersistentObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace screens {

// Until the loading flow exists this is the game's title card, so a run shows something whole.
void BuildStartupScreen(engine::Scene& scene) {
    core::BuildPersistentObject(scene);

    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.rectTransform().Stretch();

    engine::GameObject& background = canvas.CreateChild("Background");
    background.rectTransform().Stretch();
    background.AddComponent<engine::Graphic>().color = {0x3F, 0x51, 0xB5, 0xFF};

    engine::GameObject& title = canvas.CreateChild("Title");
    title.rectTransform().sizeDelta = {600.0f, 120.0f};
    auto& label = title.AddComponent<engine::Text>();
    label.text = "Tavrin";
    label.fontSize = 96.0f;
}

}  // namespace screens
