#include "screens/StartupScreen.h"

#include "core/PersistentObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace screens {

// Until the loading flow exists this is the game's title card, so a run shows something whole.
void BuildStartupScreen(engine::Scene& scene) {
    core::BuildPersistentObject(scene);

    engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    canvas.rectTransform().Stretch();

    engine::GameObject& background = canvas.CreateChild("Background");
    background.rectTransform().Stretch();
    background.AddComponent<engine::Image>().color = {0xFF, 0xFF, 0xFF, 0xFF};
    auto& shade = background.AddComponent<engine::Gradient>();
    shade.color1 = {0x3F, 0x51, 0xB5, 0xFF};
    shade.color2 = {0x28, 0x35, 0x93, 0xFF};

    engine::GameObject& title = canvas.CreateChild("Title");
    title.rectTransform().sizeDelta = {600.0f, 140.0f};
    title.rectTransform().anchoredPosition = {0.0f, 40.0f};
    auto& label = title.AddComponent<engine::Text>();
    label.text = "Tavrin";
    label.fontSize = 112.0f;
    label.bold = true;

    engine::GameObject& accent = canvas.CreateChild("Accent");
    accent.rectTransform().sizeDelta = {160.0f, 14.0f};
    accent.rectTransform().anchoredPosition = {0.0f, -52.0f};
    auto& bar = accent.AddComponent<engine::Image>();
    bar.color = {0xFF, 0xC1, 0x07, 0xFF};
    bar.cornerRadius = 7.0f;
}

}  // namespace screens
