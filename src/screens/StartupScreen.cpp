#include "screens/StartupScreen.h"

#include "core/Loading.h"
#include "core/LoadingManager.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Gradient.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/MenuWidgets.h"
#include "screens/PersistentObject.h"
#include "screens/Theme.h"
#include "ui/ReadingOptions.h"

namespace screens {

void BuildStartupScreen(engine::Scene& scene) {
    ui::ApplyStoredReadingOptions();  // before the first frame is drawn
    BuildPersistentObject(scene);

    engine::GameObject& canvas = scene.CreateObject("Canvas");
    auto& root = canvas.AddComponent<engine::Canvas>();
    canvas.rectTransform().Stretch();

    engine::GameObject& background = canvas.CreateChild("Background");
    background.rectTransform().Stretch();
    background.AddComponent<engine::Image>().color = {0xFF, 0xFF, 0xFF, 0xFF};
    auto& shade = background.AddComponent<engine::Gradient>();
    shade.color1 = theme::PRIMARY;
    shade.color2 = {0x28, 0x35, 0x93, 0xFF};
    root.barsTop = shade.color1;
    root.barsBottom = shade.color2;

    engine::GameObject& title = canvas.CreateChild("Title");
    title.rectTransform().sizeDelta = {600.0f, 140.0f};
    title.rectTransform().anchoredPosition = {0.0f, 40.0f};
    auto& label = title.AddComponent<engine::Text>();
    label.Set("Tavrin");
    label.fontSize = 112.0f;
    label.bold = true;

    engine::GameObject& accent = canvas.CreateChild("Accent");
    accent.rectTransform().sizeDelta = {160.0f, 14.0f};
    accent.rectTransform().anchoredPosition = {0.0f, -52.0f};
    auto& bar = accent.AddComponent<engine::Image>();
    bar.color = theme::ACCENT;
    bar.cornerRadius = 7.0f;

    // Left-aligned from a fixed point, so the dots grow without the word moving.
    engine::Text& loading =
        theme::MakeLabel(canvas, "Loading", core::Loading::LOADING, theme::BODY_SIZE,
                         theme::PRIMARY_LIGHT, engine::TextAlignment::Left);
    loading.wrap = false;
    theme::Place(loading.rectTransform(), {0.5f, 0.0f}, {190.0f, 60.0f}, {0.0f, 160.0f});
    loading.gameObject().AddComponent<core::Loading>();

    engine::Text& error =
        theme::MakeLabel(canvas, "Error", "", theme::BODY_SIZE, theme::TEXT_LIGHT);
    theme::PlaceRow(error.rectTransform(), 0.0f, 240.0f, 100.0f, 48.0f);
    error.gameObject().SetActive(false);

    auto& manager = scene.CreateObject("LoadingManager").AddComponent<core::LoadingManager>();
    manager.loadingLabel = &loading.gameObject();
    manager.errorText = &error;
    manager.fade = &MakeFade(canvas);
}

}  // namespace screens
