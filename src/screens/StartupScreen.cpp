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
#include "ui/Fade.h"
#include "ui/ReadingOptions.h"

namespace screens {
namespace {
constexpr engine::Color WHITE{0xFF, 0xFF, 0xFF, 0xFF};
constexpr engine::Color SHADE_TOP = theme::PRIMARY;
constexpr engine::Color SHADE_BOTTOM{0x28, 0x35, 0x93, 0xFF};

// The screen's background colours, from top to bottom, over a white image.
void Shade(engine::GameObject& object) {
    auto& shade = object.AddComponent<engine::Gradient>();
    shade.color1 = SHADE_TOP;
    shade.color2 = SHADE_BOTTOM;
}
}  // namespace

void BuildStartupScreen(engine::Scene& scene) {
    ui::ApplyStoredReadingOptions();  // before the first frame is drawn
    BuildPersistentObject(scene);

    engine::GameObject& canvas = scene.CreateObject("Canvas");
    auto& root = canvas.AddComponent<engine::Canvas>();
    canvas.rectTransform().Stretch();

    engine::GameObject& background = canvas.CreateChild("Background");
    background.rectTransform().Stretch();
    background.AddComponent<engine::Image>().color = WHITE;
    Shade(background);
    root.barsTop = SHADE_TOP;
    root.barsBottom = SHADE_BOTTOM;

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
    // The screen clears from its own background rather than from black: its very first frame,
    // drawn while the game is still starting, already shows it, and the title comes in over it.
    ui::Fade& fade = MakeFade(canvas);
    fade.gameObject().GetComponent<engine::Image>()->color = WHITE;
    Shade(fade.gameObject());
    manager.fade = &fade;
}

}  // namespace screens
