#include "LayoutFit.h"

#include <array>

#include "QuestionWalk.h"
#include "core/CatalogueReader.h"
#include "engine/ui/Canvas.h"
#include "screens/LevelLayout.h"

namespace validate {
namespace {

namespace layout = screens::level_layout;

std::string Describe(const layout::Box& box) {
    return std::to_string(static_cast<int>(box.width)) + " by " +
           std::to_string(static_cast<int>(box.height));
}

}  // namespace

void ValidateLayoutFit(const std::string& dataDir, std::vector<std::string>& problems) {
    const std::optional<core::Catalogue> catalogue = ReadCatalogue(dataDir);
    if (!catalogue) return;
    ForEachQuestion(*catalogue, [&](std::size_t, const core::TestItemData& test,
                                    const core::CompleteQuestionData& question,
                                    const std::string& where) {
        for (const Window& window : WINDOWS) {
            const engine::Vec2 canvas = engine::Canvas::ForWindow(window.width, window.height);
            const layout::Box helpBar = layout::HelpBar(canvas.x);
            auto check = [&](const char* what, std::size_t count, core::GridShape grid,
                             const layout::Box& area) {
                if (count == 0) return;
                const layout::Box block =
                    layout::GridBlock(area, {grid.cellSize, grid.perLine}, static_cast<int>(count));
                if (area.Contains(block) && !block.Overlaps(helpBar)) return;
                problems.push_back(std::string(core::CATALOGUE_FILE) + ": " + where + ": " +
                                   std::to_string(count) + " " + what + " in cells of " +
                                   std::to_string(static_cast<int>(grid.cellSize)) + ", " +
                                   std::to_string(grid.perLine) + " to a line, need " +
                                   Describe(block) + " at " + std::to_string(window.width) + "x" +
                                   std::to_string(window.height) +
                                   (block.Overlaps(helpBar) ? " and cover the help bar" : "") +
                                   "; the area is " + Describe(area));
            };
            check("items", question.questionItems.size(), core::QuestionGrid(&test, question),
                  layout::QuestionArea(canvas.x, canvas.y));
            check("answers", question.answers.size(), core::AnswerGrid(&test, question),
                  layout::AnswerArea(canvas.x));
            const core::MemorisePhaseData& memorise = question.memorise;
            if (memorise.IsShown())
                check("items to remember", memorise.oneByOne ? 1 : memorise.items.size(),
                      core::MemoriseGrid(&test, question),
                      layout::QuestionArea(canvas.x, canvas.y));
        }
    });
}

}  // namespace validate
