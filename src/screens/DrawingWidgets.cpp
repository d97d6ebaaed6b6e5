#include "screens/DrawingWidgets.h"

#include <string>

#include "drawing/DrawDisplayer.h"
#include "drawing/Drawer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TrailCanvas.h"
#include "engine/ui/TrailRenderer.h"
#include "screens/KeyedWidgets.h"
#include "screens/LevelLayout.h"
#include "screens/Theme.h"
#include "ui/DarkBackgroundFader.h"

namespace screens {
namespace {

using engine::Vec2;

constexpr float STROKE_WIDTH = 12.0f;
// The question stays at full brightness under the strokes: the backdrop only keeps taps from
// the answers while drawing.
constexpr float BACKDROP_ALPHA = 0.0f;
// The tools stand where the question is not: on a tray over the help bar and the top of the
// answers, two rows of seven cells (six colours and an eraser each), the way out at the right
// end of the upper row. The pencil stands where the level's layout keeps it clear of the
// question.
constexpr float CELL_WIDTH = 84.0f;
constexpr float CELL_HEIGHT = 96.0f;
constexpr float TOOLS_LEFT = 24.0f;
constexpr float ROW_GAP = 8.0f;
constexpr float TRAY_PADDING = 8.0f;
// The tray's top edge is the help bar's: the question area starts above it.
constexpr float TRAY_TOP = level_layout::HELP_BAR_BOTTOM + level_layout::HELP_BAR_HEIGHT;
constexpr float UPPER_ROW_Y = TRAY_TOP - TRAY_PADDING - CELL_HEIGHT;
constexpr float LOWER_ROW_Y = UPPER_ROW_Y - ROW_GAP - CELL_HEIGHT;
constexpr float TRAY_BOTTOM = LOWER_ROW_Y - TRAY_PADDING;
constexpr float SWITCH_SIZE = level_layout::PENCIL_SIZE;
constexpr Vec2 EXIT_OFFSET{-16.0f, UPPER_ROW_Y + (CELL_HEIGHT - SWITCH_SIZE) / 2.0f};
constexpr float SWATCH = 54.0f;
constexpr float RIM = 62.0f;  // a thin dark rim, so the pale swatches show on the tray
// The ring around the chosen colour, a gap of the tray's colour between it and the rim.
constexpr float MARK_GAP = 5.0f;
constexpr float MARK_WIDTH = 6.0f;
constexpr float MARK = RIM + 2.0f * (MARK_GAP + MARK_WIDTH);
constexpr std::size_t COLUMNS = 7;

// Returns a function that sets up whatever root it is given, so each run makes a separate stroke
// object with the same width.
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
    const float y = row == 0 ? UPPER_ROW_Y : LOWER_ROW_Y;
    theme::Place(cell.rectTransform(), {0.0f, 0.0f}, {CELL_WIDTH, CELL_HEIGHT},
                 {TOOLS_LEFT + CELL_WIDTH * static_cast<float>(column), y});
    cell.rectTransform().localScale = {0.0f, 0.0f};
    cell.AddComponent<engine::Graphic>();  // catches presses across the whole cell
    return cell;
}

// The card under the tools, so they read over the answers as well as over the help bar.
engine::GameObject& MakeTray(engine::GameObject& tools) {
    constexpr float EDGE = 2.0f;
    constexpr float RADIUS = 28.0f;
    engine::Image& tray = theme::MakePanel(tools, "Tray", theme::DIVIDER, RADIUS + EDGE);
    theme::Place(tray.rectTransform(), {0.5f, 0.0f},
                 {engine::Canvas::REFERENCE_WIDTH - 2.0f * TRAY_PADDING, TRAY_TOP - TRAY_BOTTOM},
                 {0.0f, TRAY_BOTTOM});
    tray.rectTransform().localScale = {0.0f, 0.0f};
    engine::Image& face = theme::MakePanel(tray.gameObject(), "Face", theme::SURFACE, RADIUS);
    face.rectTransform().Stretch();
    face.rectTransform().sizeDelta = {-2.0f * EDGE, -2.0f * EDGE};
    face.raycastTarget = false;
    return tray.gameObject();
}

engine::Button& MakeSwatch(engine::GameObject& tools, drawing::Drawer& drawer, std::size_t index) {
    engine::GameObject& cell = MakeCell(tools, "Color" + std::to_string(index),
                                        index % (COLUMNS - 1), index / (COLUMNS - 1));
    // The mark: a dark ring with a gap of the tray's colour inside it, shown on the chosen colour.
    engine::Image& mark = theme::MakePanel(cell, "Mark", theme::PRIMARY_DARK, MARK / 2.0f);
    mark.rectTransform().sizeDelta = {MARK, MARK};
    mark.raycastTarget = false;
    engine::Image& gap =
        theme::MakePanel(mark.gameObject(), "Gap", theme::SURFACE, MARK / 2.0f - MARK_WIDTH);
    gap.rectTransform().sizeDelta = {MARK - 2.0f * MARK_WIDTH, MARK - 2.0f * MARK_WIDTH};
    gap.raycastTarget = false;
    const float shown = index == 0 ? drawing::Drawer::SELECTED_SCALE  // chosen from the start
                                   : drawing::Drawer::UNSELECTED_SCALE;
    mark.rectTransform().localScale = {shown, shown};
    drawer.colorMarks[index] = &mark.rectTransform();

    engine::Image& rim = theme::MakePanel(cell, "Rim", theme::TEXT_DARK, RIM / 2.0f);
    rim.rectTransform().sizeDelta = {RIM, RIM};
    rim.raycastTarget = false;
    engine::Image& swatch =
        theme::MakePanel(rim.gameObject(), "Swatch", drawer.colors[index], SWATCH / 2.0f);
    swatch.rectTransform().sizeDelta = {SWATCH, SWATCH};
    swatch.raycastTarget = false;
    auto& button = cell.AddComponent<engine::Button>();
    button.AddListener([&drawer, index] { drawer.SelectColor(static_cast<int>(index)); });
    return button;
}

engine::Button& MakeEraser(engine::GameObject& tools, const std::string& name,
                           const std::string& sprite, std::size_t row) {
    engine::GameObject& cell = MakeCell(tools, name, COLUMNS - 1, row);
    // A disc of the screen's background, so the eraser reads as a button on the tray.
    engine::Image& disc = theme::MakePanel(cell, "Disc", theme::BACKGROUND, RIM / 2.0f + 4.0f);
    disc.gameObject().rectTransform().sizeDelta = {RIM + 8.0f, RIM + 8.0f};
    disc.raycastTarget = false;
    engine::Image& icon = theme::MakeIcon(disc.gameObject(), "Icon", sprite);
    icon.gameObject().rectTransform().sizeDelta = {RIM - 14.0f, RIM - 14.0f};
    return cell.AddComponent<engine::Button>();
}

// A round switch of the pad, anchored at `anchor` (a corner of its parent) and moved by `offset`.
engine::Button& MakeSwitch(engine::GameObject& parent, const std::string& name,
                           const std::string& sprite, Vec2 anchor, Vec2 offset) {
    engine::Button& button = theme::MakeIconButton(parent, name, sprite, theme::SURFACE);
    theme::Place(button.gameObject().rectTransform(), anchor, {SWITCH_SIZE, SWITCH_SIZE}, offset);
    return button;
}

}  // namespace

drawing::DrawDisplayer& MakeDrawingPad(engine::GameObject& canvas,
                                       std::vector<engine::RectTransform*> levelItems) {
    engine::Button& pencil =
        MakeSwitch(canvas, "PencilButton", "sprites/icons/pencil.svg", {1.0f, 1.0f},
                   {-level_layout::PENCIL_EDGE, -level_layout::PENCIL_TOP});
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
    displayer.drawItems.push_back(&MakeTray(tools).rectTransform());
    for (std::size_t i = 0; i < drawing::Drawer::COLOR_COUNT; ++i)
        displayer.drawItems.push_back(&MakeSwatch(tools, drawer, i).gameObject().rectTransform());
    engine::Button& eraseBack = MakeEraser(tools, "EraseBackButton", "sprites/icons/eraser.svg", 0);
    eraseBack.AddListener([&drawer] { drawer.EraseBack(); });
    engine::Button& eraseAll = MakeEraser(tools, "EraseAllButton", "sprites/icons/trash.svg", 1);
    eraseAll.AddListener([&drawer] { drawer.EraseAll(); });
    engine::Button& exit =
        MakeSwitch(tools, "ExitButton", "sprites/icons/close.svg", {1.0f, 0.0f}, EXIT_OFFSET);
    exit.gameObject().rectTransform().localScale = {0.0f, 0.0f};
    exit.AddListener([&displayer] { displayer.OnExitDrawMode(); });
    for (engine::Button* tool : {&eraseBack, &eraseAll, &exit})
        displayer.drawItems.push_back(&tool->gameObject().rectTransform());

    pencil.AddListener([&displayer] { displayer.OnEnterDrawMode(); });
    pad.SetActive(false);
    return displayer;
}

}  // namespace screens
