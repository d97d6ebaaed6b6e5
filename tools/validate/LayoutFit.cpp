/*
 * For each question, first works out which cells of its item, answer and memorise grids draw
 * anything, then lays those grids out at each window with the level screen's own layout functions.
 * A grid has to stay inside its area as a whole, while only the cells that draw something have to
 * keep clear of the fixed controls. What a sprite draws does not depend on the window, so it is
 * found once per file and kept for the whole run.
 */
#include "LayoutFit.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "QuestionWalk.h"
#include "core/CatalogueReader.h"
#include "engine/ui/Canvas.h"
#include "screens/LevelLayout.h"

namespace validate {
namespace {

namespace layout = screens::level_layout;

// The casts drop fractions, so a box 416.7 wide is described as 416; the fit itself is tested on
// the full values.
std::string Describe(const layout::Box& box) {
    return std::to_string(static_cast<int>(box.width)) + " by " +
           std::to_string(static_cast<int>(box.height));
}

}  // namespace

void ValidateLayoutFit(const std::string& dataDir, std::vector<std::string>& problems) {
    const std::optional<core::Catalogue> catalogue = ReadCatalogue(dataDir);
    if (!catalogue) return;
    std::map<std::string, bool> drawsSomething;  // by sprite
    auto shows = [&](bool isText, const std::string& sprite) {
        if (isText) return true;
        // The true is a placeholder, overwritten as soon as the file has been read.
        auto [it, isNew] = drawsSomething.try_emplace(sprite, true);
        if (isNew) {
            std::ifstream file(dataDir + "/" + sprite, std::ios::binary);
            const std::string svg{std::istreambuf_iterator<char>(file), {}};
            // An empty root written as an opening and a closing tag has two '<'; one shape inside
            // makes at least three. A file that cannot be opened reads as empty, counts 0 and is
            // taken as blank.
            it->second = std::count(svg.begin(), svg.end(), '<') > 2;  // more than the root
        }
        return it->second;
    };
    ForEachQuestion(
        *catalogue, [&](std::size_t, const core::TestItemData& test,
                        const core::CompleteQuestionData& question, const std::string& where) {
            // One flag per cell, in cell order: the length gives the grid its cell count, so blank
            // cells must be pushed as well.
            std::vector<bool> itemShows, answerShows, memoriseShows;
            for (const auto& item : question.questionItems)
                itemShows.push_back(shows(item.isTextType, item.questionSprite));
            for (const auto& answer : question.answers)
                answerShows.push_back(shows(answer.isTextType, answer.answerSprite));
            const core::MemorisePhaseData& memorise = question.memorise;
            // Shown one by one, the items share a single cell, which is taken as drawing
            // something. Without a memorise phase the list stays empty and its check returns at
            // once.
            if (memorise.IsShown() && memorise.oneByOne) memoriseShows.push_back(true);
            for (const auto& item : memorise.items)
                if (memorise.IsShown() && !memorise.oneByOne)
                    memoriseShows.push_back(shows(item.isTextType, item.questionSprite));
            for (const Window& window : WINDOWS) {
                // Layout happens in canvas units, not window pixels, so areas and controls are
                // worked out again for each window.
                const engine::Vec2 canvas = engine::Canvas::ForWindow(window.width, window.height);
                const auto controls = layout::FixedControls(canvas.x, canvas.y);
                const std::string at =
                    " at " + std::to_string(window.width) + "x" + std::to_string(window.height);
                auto check = [&](const char* what, const std::vector<bool>& cellShows,
                                 core::GridShape grid, const layout::Box& area) {
                    const int count = static_cast<int>(cellShows.size());
                    if (count == 0) return;
                    const layout::GridFit fit{grid.cellSize, grid.perLine};
                    const layout::Box block = layout::GridBlock(area, fit, count);
                    const std::string cells = std::to_string(count) + " " + what + " in cells of " +
                                              std::to_string(static_cast<int>(grid.cellSize)) +
                                              ", " + std::to_string(grid.perLine) + " to a line";
                    // The block spans every cell, blank ones included, so a grid can fail here
                    // even if what sticks out draws nothing.
                    if (!area.Contains(block))
                        problems.push_back(std::string(core::CATALOGUE_FILE) + ": " + where + ": " +
                                           cells + ", need " + Describe(block) + at +
                                           "; the area is " + Describe(area));
                    for (int i = 0; i < count; ++i) {
                        // A blank cell may lie under a control, since nothing of it is hidden. The
                        // index still counts it, which keeps the later cells in their places.
                        if (!cellShows[static_cast<std::size_t>(i)]) continue;
                        // Takes the same area, fit and count as the block above, so both tests
                        // judge one layout. A cell under two controls gives two problems.
                        const layout::Box cell = layout::CellBox(area, fit, count, i);
                        for (const layout::Control& control : controls)
                            if (cell.Overlaps(control.box))
                                problems.push_back(std::string(core::CATALOGUE_FILE) + ": " +
                                                   where + ": " + cells + ": " + what + " " +
                                                   std::to_string(i) + " lies under " +
                                                   control.name + at);
                    }
                };
                check("items", itemShows, core::QuestionGrid(&test, question),
                      layout::QuestionArea(canvas.x, canvas.y));
                check("answers", answerShows, core::AnswerGrid(&test, question),
                      layout::AnswerArea(canvas.x));
                // Memorised items are laid out in the question area, like the items, but with a
                // grid shape of their own.
                check("items to remember", memoriseShows, core::MemoriseGrid(&test, question),
                      layout::QuestionArea(canvas.x, canvas.y));
            }
        });
}

}  // namespace validate
