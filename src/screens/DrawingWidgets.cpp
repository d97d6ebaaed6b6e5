#include "screens/DrawingWidgets.h"

#include <string>

#include "drawing/DrawDisplayer.h"
#include "drawing/Drawer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TrailCanvas.h"
#include "engine/ui/TrailRenderer.h"
#include "screens/KeyedWidgets.h"
#include "screens/LevelLayout.h"
#include "screens/Theme.h"
#include "ui/DarkBackgroundFader.h"

namespace screens {
namespace {

constexpr float STROKE_WIDTH = 12.0f;
constexpr float BACKDROP_ALPHA = 0.45f;  // the question stays readable under the strokes
// The tools take the help row's band: two rows of seven cells (six colours and an eraser each).
// The pencil and the way out stand where the level's layout keeps them clear of the question.
constexpr float CELL_WIDTH = 84.0f;
constexpr float CELL_HEIGHT = 96.0f;
constexpr float TOOLS_LEFT = 24.0f;
constexpr float LOWER_ROW_Y = 440.0f;
constexpr float ROW_GAP = 8.0f;
constexpr float SWATCH = 60.0f;
constexpr float RING = 70.0f;
constexpr std::size_t COLUMNS = 7;

engine::Prefab StrokePrefab() {
    return [](engine::GameObject& root) {
        root.rectTransform().sizeDelta = {0.0f, 0.0f};
        root.AddComponent<engine::TrailRenderer>().width = STROKE_WIDTH;
    };
}

// The cell at `column`, `row` (0: upper) of the tools, as a touch area at scale 0.
engine::GameObject& MakeCell(engine::GameObject& tools, const std::string& name, std::size_t column,
                             std::size_t row) {
    engine::GameObject& cell = tools.CreateChild(name);
    const float y = LOWER_ROW_Y + (row == 0 ? CELL_HEIGHT + ROW_GAP : 0.0f);
    theme::Place(cell.rectTransform(), {0.0f, 0.0f}, {CELL_WIDTH, CELL_HEIGHT},
                 {TOOLS_LEFT + CELL_WIDTH * static_cast<float>(column), y});
    cell.rectTransform().localScale = {0.0f, 0.0f};
    cell.AddComponent<engine::Graphic>();  // catches presses across the whole cell
    return cell;
}

engine::Button& MakeSwatch(engine::GameObject& tools, drawing::Drawer& drawer, std::size_t index) {
    engine::GameObject& cell = MakeCell(tools, "Color" + std::to_string(index),
                                        index % (COLUMNS - 1), index / (COLUMNS - 1));
    engine::Image& ring = theme::MakePanel(cell, "Ring", theme::TEXT_DARK, RING / 2.0f);
    ring.gameObject().rectTransform().sizeDelta = {RING, RING};
    ring.raycastTarget = false;
    engine::Image& swatch =
        theme::MakePanel(ring.gameObject(), "Swatch", drawer.colors[index], SWATCH / 2.0f);
    swatch.gameObject().rectTransform().sizeDelta = {SWATCH, SWATCH};
    swatch.raycastTarget = false;
    auto& button = cell.AddComponent<engine::Button>();
    button.AddListener([&drawer, index] { drawer.SelectColor(static_cast<int>(index)); });
    // The ring, not the cell, looks pressed: the cell's own scale shows and hides the tools, so
    // the chosen colour still looks chosen when the pad comes back. The first colour starts so.
    drawer.colorBtns[index] = &ring.gameObject().rectTransform();
    if (index == 0)
        ring.gameObject().rectTransform().localScale = {drawing::Drawer::SELECTED_SCALE,
                                                        drawing::Drawer::SELECTED_SCALE};
    return button;
}

engine::Button& MakeEraser(engine::GameObject& tools, const std::string& name,
                           const std::string& sprite, std::size_t row) {
    engine::GameObject& cell = MakeCell(tools, name, COLUMNS - 1, row);
    engine::Image& disc = theme::MakePanel(cell, "Disc", theme::SURFACE, RING / 2.0f + 4.0f);
    disc.gameObject().rectTransform().sizeDelta = {RING + 8.0f, RING + 8.0f};
    disc.raycastTarget = false;
    engine::Image& icon = theme::MakeIcon(disc.gameObject(), "Icon", sprite);
    icon.gameObject().rectTransform().sizeDelta = {RING - 14.0f, RING - 14.0f};
    return cell.AddComponent<engine::Button>();
}

engine::Button& MakeSwitch(engine::GameObject& parent, const std::string& name,
                           const std::string& sprite, engine::Color color) {
    engine::Button& button = theme::MakeIconButton(parent, name, sprite, color);
    namespace layout = level_layout;
    theme::Place(button.gameObject().rectTransform(), {1.0f, 1.0f},
                 {layout::PENCIL_SIZE, layout::PENCIL_SIZE},
                 {-layout::PENCIL_EDGE, -layout::PENCIL_TOP});
    return button;
}

}  // namespace

drawing::DrawDisplayer& MakeDrawingPad(engine::GameObject& canvas,
                                       std::vector<engine::RectTransform*> levelItems) {
    engine::Button& pencil =
        MakeSwitch(canvas, "PencilButton", "sprites/icons/pencil.svg", theme::SURFACE);
    levelItems.push_back(&pencil.gameObject().rectTransform());

    engine::GameObject& pad = canvas.CreateChild("DrawingPad");
    pad.rectTransform().Stretch();
    auto& displayer = pad.AddComponent<drawing::DrawDisplayer>();
    displayer.hintIcon = "sprites/icons/pencil.svg";
    displayer.levelItems = std::move(levelItems);
    ui::DarkBackgroundFader& backdrop = MakeBackdrop(pad, "Backdrop");
    backdrop.alphaToFade = BACKDROP_ALPHA;
    displayer.darkBackgroundFader = &backdrop;

    engine::GameObject& plane = pad.CreateChild("Drawer");
    plane.rectTransform().Stretch();
    plane.AddComponent<engine::TrailCanvas>();
    auto& drawer = plane.AddComponent<drawing::Drawer>();
    drawer.trailTemplate = StrokePrefab();
    plane.SetActive(false);
    displayer.drawer = &plane;

    engine::GameObject& tools = pad.CreateChild("Tools");
    tools.rectTransform().Stretch();
    for (std::size_t i = 0; i < drawing::Drawer::COLOR_COUNT; ++i)
        displayer.drawItems.push_back(&MakeSwatch(tools, drawer, i).gameObject().rectTransform());
    engine::Button& eraseBack = MakeEraser(tools, "EraseBackButton", "sprites/icons/eraser.svg", 0);
    eraseBack.AddListener([&drawer] { drawer.EraseBack(); });
    engine::Button& eraseAll = MakeEraser(tools, "EraseAllButton", "sprites/icons/trash.svg", 1);
    eraseAll.AddListener([&drawer] { drawer.EraseAll(); });
    engine::Button& exit =
        MakeSwitch(tools, "ExitButton", "sprites/icons/close.svg", theme::SURFACE);
    exit.gameObject().rectTransform().localScale = {0.0f, 0.0f};
    exit.AddListener([&displayer] { displayer.OnExitDrawMode(); });
    for (engine::Button* tool : {&eraseBack, &eraseAll, &exit})
        displayer.drawItems.push_back(&tool->gameObject().rectTransform());

    pencil.AddListener([&displayer] { displayer.OnEnterDrawMode(); });
    pad.SetActive(false);
    return displayer;
}

}  // namespace screens
