#pragma once
// Where the level screen puts its question items, its help bar and its answers, in canvas units
// (origin at the bottom left), and how a grid of cells is fitted into an area. Plain numbers, so
// that the screen, the content generator and the content validator share one source.

#include <algorithm>
#include <array>

namespace screens::level_layout {

struct Box {
    float left = 0.0f, bottom = 0.0f, width = 0.0f, height = 0.0f;

    constexpr float right() const { return left + width; }
    constexpr float top() const { return bottom + height; }
    constexpr bool Contains(const Box& b) const {
        return b.left >= left && b.bottom >= bottom && b.right() <= right() && b.top() <= top();
    }
    constexpr bool Overlaps(const Box& b) const {
        return b.left < right() && left < b.right() && b.bottom < top() && bottom < b.top();
    }
};

inline constexpr float SIDE_MARGIN = 32.0f;
inline constexpr float TOP_BAR_HEIGHT = 120.0f;
inline constexpr float TOP_BAR_INSET = 24.0f;  // from the canvas's top and side edges
inline constexpr float GRID_SPACING = 16.0f;
// Under the top bar: the level and question counter, then the test's instruction on two lines.
inline constexpr float COUNTER_TOP = TOP_BAR_HEIGHT + 30.0f;  // from the canvas's top edge
inline constexpr float COUNTER_HEIGHT = 40.0f;
inline constexpr float INSTRUCTION_TOP = COUNTER_TOP + COUNTER_HEIGHT + 14.0f;
inline constexpr float INSTRUCTION_HEIGHT = 68.0f;
// The question area, below the instruction and clear of the help bar on the smallest canvas.
inline constexpr float QUESTION_AREA_GAP =
    INSTRUCTION_TOP + INSTRUCTION_HEIGHT + 8.0f - TOP_BAR_HEIGHT;
inline constexpr float QUESTION_AREA_HEIGHT = 450.0f;
inline constexpr float HELP_BAR_BOTTOM = 440.0f;
inline constexpr float HELP_BAR_HEIGHT = 110.0f;
// The drawing pad's pencil (and its way out, in the same place) stands at the top right of the
// question area, where a centred grid is narrowest: a pyramid's top row holds one brick.
inline constexpr float PENCIL_SIZE = 88.0f;
inline constexpr float PENCIL_EDGE = 16.0f;  // from the canvas's right edge
inline constexpr float ANSWER_AREA_BOTTOM = 48.0f;
inline constexpr float ANSWER_AREA_HEIGHT = 360.0f;
// The memorise phase's countdown card, over the help bar and the answers it stands in for.
inline constexpr float MEMORISE_COUNTDOWN_BOTTOM = 200.0f;
inline constexpr float MEMORISE_COUNTDOWN_HEIGHT = 240.0f;
// The smallest canvas the screen is laid out on (every supported window gives this or taller).
inline constexpr float SMALLEST_CANVAS_WIDTH = 720.0f;
inline constexpr float SMALLEST_CANVAS_HEIGHT = 1280.0f;

// The explanation card: its title band on top, its close button below the text.
inline constexpr float EXPLANATION_CARD_WIDTH = 640.0f;
inline constexpr float EXPLANATION_CARD_HEIGHT = 800.0f;  // the most; the card fits its text
inline constexpr float EXPLANATION_CARD_SMALLEST_HEIGHT = 480.0f;
inline constexpr float EXPLANATION_BAND_HEIGHT = 120.0f;
inline constexpr float EXPLANATION_BUTTON_HEIGHT = 96.0f;
inline constexpr float EXPLANATION_MARGIN = 32.0f;
inline constexpr float EXPLANATION_TEXT_SIZE = 32.0f;
inline constexpr float EXPLANATION_TEXT_WIDTH = EXPLANATION_CARD_WIDTH - 2.0f * EXPLANATION_MARGIN;
inline constexpr float EXPLANATION_TEXT_HEIGHT = EXPLANATION_CARD_HEIGHT - EXPLANATION_BAND_HEIGHT -
                                                 EXPLANATION_BUTTON_HEIGHT -
                                                 4.0f * EXPLANATION_MARGIN;

constexpr Box QuestionArea(float canvasWidth, float canvasHeight) {
    return {SIDE_MARGIN, canvasHeight - TOP_BAR_HEIGHT - QUESTION_AREA_GAP - QUESTION_AREA_HEIGHT,
            canvasWidth - 2.0f * SIDE_MARGIN, QUESTION_AREA_HEIGHT};
}
constexpr Box TopBar(float canvasWidth, float canvasHeight) {
    return {TOP_BAR_INSET, canvasHeight - TOP_BAR_INSET - TOP_BAR_HEIGHT,
            canvasWidth - 2.0f * TOP_BAR_INSET, TOP_BAR_HEIGHT};
}
constexpr Box Counter(float canvasWidth, float canvasHeight) {
    return {SIDE_MARGIN, canvasHeight - COUNTER_TOP - COUNTER_HEIGHT,
            canvasWidth - 2.0f * SIDE_MARGIN, COUNTER_HEIGHT};
}
constexpr Box Instruction(float canvasWidth, float canvasHeight) {
    return {SIDE_MARGIN, canvasHeight - INSTRUCTION_TOP - INSTRUCTION_HEIGHT,
            canvasWidth - 2.0f * SIDE_MARGIN, INSTRUCTION_HEIGHT};
}
// Its offset from the canvas's top right corner, as the screen places it.
inline constexpr float PENCIL_TOP = TOP_BAR_HEIGHT + QUESTION_AREA_GAP;
constexpr Box PencilButton(float canvasWidth, float canvasHeight) {
    return {canvasWidth - PENCIL_EDGE - PENCIL_SIZE, canvasHeight - PENCIL_TOP - PENCIL_SIZE,
            PENCIL_SIZE, PENCIL_SIZE};
}
constexpr Box HelpBar(float canvasWidth) {
    return {SIDE_MARGIN, HELP_BAR_BOTTOM, canvasWidth - 2.0f * SIDE_MARGIN, HELP_BAR_HEIGHT};
}
constexpr Box AnswerArea(float canvasWidth) {
    return {SIDE_MARGIN, ANSWER_AREA_BOTTOM, canvasWidth - 2.0f * SIDE_MARGIN, ANSWER_AREA_HEIGHT};
}

// The controls that stand on the level screen whatever the question: no question item may lie
// under one.
struct Control {
    const char* name;
    Box box;
};
constexpr std::array<Control, 5> FixedControls(float canvasWidth, float canvasHeight) {
    return {{{"the top bar", TopBar(canvasWidth, canvasHeight)},
             {"the counter", Counter(canvasWidth, canvasHeight)},
             {"the instruction", Instruction(canvasWidth, canvasHeight)},
             {"the pencil", PencilButton(canvasWidth, canvasHeight)},
             {"the help bar", HelpBar(canvasWidth)}}};
}

// Square cells of one side, so many to a line.
struct GridFit {
    float cellSize = 0.0f;
    int perLine = 1;
};

constexpr int Lines(int count, int perLine) {
    return (count + perLine - 1) / perLine;
}

// The block of `count` cells as the level screen's grid places them: centred in the area.
constexpr Box GridBlock(const Box& area, GridFit fit, int count) {
    const int columns = std::min(count, fit.perLine);
    const int rows = Lines(count, fit.perLine);
    const float width = static_cast<float>(columns) * (fit.cellSize + GRID_SPACING) - GRID_SPACING;
    const float height = static_cast<float>(rows) * (fit.cellSize + GRID_SPACING) - GRID_SPACING;
    return {area.left + (area.width - width) * 0.5f, area.bottom + (area.height - height) * 0.5f,
            width, height};
}

// Cell `index` of that block, filled a line at a time from the top left as the grid does.
constexpr Box CellBox(const Box& area, GridFit fit, int count, int index) {
    const Box block = GridBlock(area, fit, count);
    const float step = fit.cellSize + GRID_SPACING;
    const int line = index / fit.perLine, column = index % fit.perLine;
    return {block.left + static_cast<float>(column) * step,
            block.top() - fit.cellSize - static_cast<float>(line) * step, fit.cellSize,
            fit.cellSize};
}

// The largest cells, up to `maxCell`, that put `count` cells so many to a line inside the area.
constexpr float FitCells(int count, int perLine, const Box& area, float maxCell) {
    const float lines = static_cast<float>(Lines(count, perLine));
    const float across = static_cast<float>(std::min(count, perLine));
    const float cell = std::min({maxCell, (area.width - (across - 1.0f) * GRID_SPACING) / across,
                                 (area.height - (lines - 1.0f) * GRID_SPACING) / lines});
    return static_cast<float>(static_cast<int>(cell));  // whole units
}

// The largest cells, up to `maxCell`, that put `count` cells so many to a line inside the area
// of a canvas with every cell that shows something (`shows(index)`) clear of its fixed controls.
template <typename Shows>
constexpr float FitCellsClear(int count, int perLine, const Box& area, float maxCell,
                              float canvasWidth, float canvasHeight, Shows shows) {
    const auto controls = FixedControls(canvasWidth, canvasHeight);
    float cell = FitCells(count, perLine, area, maxCell);
    auto clear = [&](float side) {
        for (int i = 0; i < count; ++i) {
            if (!shows(i)) continue;
            const Box box = CellBox(area, {side, perLine}, count, i);
            for (const Control& control : controls)
                if (control.box.Overlaps(box)) return false;
        }
        return true;
    };
    while (cell > 1.0f && !clear(cell)) cell -= 1.0f;
    return cell;
}

// The largest cells, up to `maxCell`, that put `count` cells inside the area; among equal sizes,
// the fewest lines, then the fewest cells to a line (six make two lines of three).
constexpr GridFit FitGrid(int count, const Box& area, float maxCell) {
    GridFit best{0.0f, 1};
    for (int perLine = 1; perLine <= std::max(count, 1); ++perLine) {
        const float cell = FitCells(count, perLine, area, maxCell);
        if (cell > best.cellSize ||
            (cell == best.cellSize && Lines(count, perLine) < Lines(count, best.perLine)))
            best = {cell, perLine};
    }
    return best;
}

}  // namespace screens::level_layout
