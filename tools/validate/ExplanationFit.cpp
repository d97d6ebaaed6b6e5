/*
 * Sets each explanation as the level screen would and compares the height of its lines with the
 * height the card leaves. The card's measures are in canvas units, so they are first scaled to the
 * pixels of each window, and FontMeasurer then wraps the text at that size. A language file that
 * cannot be read or parsed is passed over, while a font that cannot measure ends the whole check.
 */
#include "ExplanationFit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "FontMeasurer.h"
#include "QuestionWalk.h"
#include "core/ExplanationData.h"
#include "engine/platform/Files.h"
#include "engine/ui/Canvas.h"
#include "screens/LevelLayout.h"

namespace validate {
namespace {

namespace layout = screens::level_layout;

std::optional<core::ExplanationData> ReadExplanations(const std::string& path) {
    const std::optional<std::string> text = engine::Files::ReadAllText(path);
    if (!text) return std::nullopt;
    std::vector<std::string> ignored;  // the explanation check reports a faulty file
    return core::ParseExplanationData(*text, ignored);
}

}  // namespace

void ValidateExplanationFit(const std::string& dataDir, const std::string& fontPath,
                            std::vector<std::string>& problems) {
    // Shared by both languages, so each pixel size is opened once for the whole check.
    FontMeasurer measurer(fontPath);
    for (const char* fileName : {"exp_en.json", "exp_fr.json"}) {
        const std::optional<core::ExplanationData> data =
            ReadExplanations(dataDir + "/" + fileName);
        if (!data) continue;
        const auto& categories = data->categoryExplanations;
        for (std::size_t c = 0; c < categories.size(); ++c)
            for (std::size_t t = 0; t < categories[c].TestExplanations.size(); ++t) {
                const auto& levels = categories[c].TestExplanations[t].levelExplanations;
                for (std::size_t k = 0; k < levels.size(); ++k)
                    for (std::size_t q = 0; q < levels[k].explanationItems.size(); ++q) {
                        const std::string& text = levels[k].explanationItems[q].explanationText;
                        for (const Window& window : WINDOWS) {
                            // The game sets the text in pixels of the window it is drawn in.
                            const engine::Vec2 canvas =
                                engine::Canvas::ForWindow(window.width, window.height);
                            // Pixels per canvas unit, taken from the tighter side so that the
                            // canvas fits both ways. A canvas of 720 by 1280 in a window of 360 by
                            // 640 would give 0.5.
                            const float scale =
                                std::min(static_cast<float>(window.width) / canvas.x,
                                         static_cast<float>(window.height) / canvas.y);
                            // The text size is rounded to the nearest pixel and kept at 1 or more,
                            // since a font cannot be opened at size 0. Width and room below are
                            // cut down instead, so part of a pixel does not count as space.
                            const int size = std::max(
                                1, static_cast<int>(
                                       std::lround(layout::EXPLANATION_TEXT_SIZE * scale)));
                            const int width =
                                static_cast<int>(layout::EXPLANATION_TEXT_WIDTH * scale);
                            const int room =
                                static_cast<int>(layout::EXPLANATION_TEXT_HEIGHT * scale);
                            const std::optional<int> lines =
                                measurer.WrappedLines(text, size, width);
                            if (!lines) {
                                // The same font serves every text, so going on would repeat this
                                // problem for each explanation.
                                problems.push_back(fontPath + ": cannot measure explanations");
                                return;
                            }
                            // Five lines with a skip of 20 need 100 pixels: a room of 100 passes,
                            // one of 99 does not.
                            const int needed = *lines * measurer.LineSkip(size);
                            if (needed <= room) continue;
                            const std::string where =
                                Place(Place(Place(Place("", "category", c), "test", t), "level", k),
                                      "question", q);
                            problems.push_back(
                                std::string(fileName) + ": " + where + ": " +
                                std::to_string(*lines) + " lines need " + std::to_string(needed) +
                                ", the card leaves " + std::to_string(room) + " at " +
                                std::to_string(window.width) + "x" + std::to_string(window.height));
                            // The first window that fails is enough, so a long text gives one
                            // problem and not one per window.
                            break;
                        }
                    }
            }
    }
}

}  // namespace validate
