/*
 * Walks every question of the catalogue and measures each text item, memorise item and answer in
 * the cell its own grid gives it. The grids come from the core library, so cell sizes follow the
 * test and the question. One shared check turns a cell's side into a font size and a permitted
 * width, then reports what exceeds them.
 */
#include "TextFit.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>

#include "FontMeasurer.h"
#include "QuestionWalk.h"
#include "core/CatalogueReader.h"

namespace validate {

void ValidateTextFit(const std::string& dataDir, const std::string& fontPath,
                     std::vector<std::string>& problems) {
    const std::optional<core::Catalogue> catalogue = ReadCatalogue(dataDir);
    if (!catalogue) return;

    FontMeasurer measurer(fontPath);
    // Shared by all calls of check, so a font that cannot measure yields one line instead of one
    // per text.
    bool fontReported = false;
    auto check = [&](const std::string& shown, float cell, const std::string& where) {
        // A cell of 100 gives size 40 and a room of 90.
        const int size = static_cast<int>(std::lround(cell * TEXT_SIZE_OF_CELL));
        const std::optional<std::pair<int, int>> extent = measurer.Measure(shown, size);
        if (!extent) {
            if (!fontReported)
                problems.push_back(fontPath + ": cannot measure texts: " + TTF_GetError());
            fontReported = true;
            return;
        }
        // Rounded down, so a cell of 75 leaves 67, not 67.5. The margin applies to the width only:
        // the height may fill the whole cell, and a text exactly as large as its limits passes.
        const int room = static_cast<int>(cell * USABLE_WIDTH);
        if (extent->first > room || extent->second > static_cast<int>(cell))
            problems.push_back(std::string(core::CATALOGUE_FILE) + ": " + where + ": \"" + shown +
                               "\" is " + std::to_string(extent->first) + " wide and " +
                               std::to_string(extent->second) + " high at size " +
                               std::to_string(size) + ", its cell leaves " + std::to_string(room) +
                               " by " + std::to_string(static_cast<int>(cell)));
    };

    ForEachQuestion(
        *catalogue, [&](std::size_t, const core::TestItemData& test,
                        const core::CompleteQuestionData& question, const std::string& where) {
            // Items and answers sit in separate grids, so the same text may fit as one and
            // overflow as the other.
            const float itemCell = core::QuestionGrid(&test, question).cellSize;
            const float answerCell = core::AnswerGrid(&test, question).cellSize;
            for (std::size_t n = 0; n < question.questionItems.size(); ++n) {
                const core::QuestionItemData& item = question.questionItems[n];
                if (item.isTextType) check(item.questionText, itemCell, Place(where, "item", n));
            }
            // Items to memorise have a grid of their own, and their place is marked "memorise" to
            // tell them from the question's items.
            const float memoriseCell = core::MemoriseGrid(&test, question).cellSize;
            for (std::size_t n = 0; n < question.memorise.items.size(); ++n) {
                const core::QuestionItemData& item = question.memorise.items[n];
                if (item.isTextType)
                    check(item.questionText, memoriseCell, Place(where + ", memorise", "item", n));
            }
            for (std::size_t n = 0; n < question.answers.size(); ++n) {
                const core::AnswerButtonData& answer = question.answers[n];
                if (answer.isTextType)
                    check(answer.answerText, answerCell, Place(where, "answer", n));
            }
        });
}

}  // namespace validate
