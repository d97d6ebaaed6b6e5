#include "TextFit.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include "core/CatalogueReader.h"

namespace validate {
namespace {

constexpr float DEFAULT_CELL = 160.0f;  // what a cell size of 0 stands for

std::string Place(const std::string& parent, const char* label, std::size_t index) {
    return (parent.empty() ? std::string() : parent + ", ") + label + " " + std::to_string(index);
}

// The game's font, opened once per size asked for; closed with the measurer.
class Measurer {
public:
    explicit Measurer(std::string path) : fontPath(std::move(path)) { started = TTF_Init() == 0; }
    Measurer(const Measurer&) = delete;
    Measurer& operator=(const Measurer&) = delete;
    ~Measurer() {
        for (auto& [size, font] : fonts) TTF_CloseFont(font);
        if (started) TTF_Quit();
    }

    // Width and height of `text` at `size`, or nothing when the font cannot be opened.
    std::optional<std::pair<int, int>> Measure(const std::string& text, int size) {
        TTF_Font*& font = fonts[size];
        if (!font && started) font = TTF_OpenFont(fontPath.c_str(), size);
        int w = 0, h = 0;
        if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return std::nullopt;
        return std::pair{w, h};
    }

private:
    std::string fontPath;
    bool started = false;
    std::map<int, TTF_Font*> fonts;
};

}  // namespace

void ValidateTextFit(const std::string& dataDir, const std::string& fontPath,
                     std::vector<std::string>& problems) {
    std::ifstream file(dataDir + "/" + core::CATALOGUE_FILE, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    std::vector<std::string> ignored;  // catalogue faults are the catalogue check's to report
    const std::optional<core::Catalogue> catalogue = core::ParseCatalogue(text.str(), ignored);
    if (!catalogue) return;

    Measurer measurer(fontPath);
    bool fontReported = false;
    auto check = [&](const std::string& shown, float cell, const std::string& where) {
        const int size = static_cast<int>(std::lround(cell * TEXT_SIZE_OF_CELL));
        const std::optional<std::pair<int, int>> extent = measurer.Measure(shown, size);
        if (!extent) {
            if (!fontReported)
                problems.push_back(fontPath + ": cannot measure texts: " + TTF_GetError());
            fontReported = true;
            return;
        }
        const int room = static_cast<int>(cell * USABLE_WIDTH);
        if (extent->first > room || extent->second > static_cast<int>(cell))
            problems.push_back(std::string(core::CATALOGUE_FILE) + ": " + where + ": \"" + shown +
                               "\" is " + std::to_string(extent->first) + " wide and " +
                               std::to_string(extent->second) + " high at size " +
                               std::to_string(size) + ", its cell leaves " + std::to_string(room) +
                               " by " + std::to_string(static_cast<int>(cell)));
    };

    for (std::size_t c = 0; c < catalogue->size(); ++c) {
        const auto& tests = (*catalogue)[c].testItemData;
        for (std::size_t t = 0; t < tests.size(); ++t) {
            const float cell = tests[t].cellSize > 0 ? tests[t].cellSize : DEFAULT_CELL;
            const std::string testWhere = Place(Place("", "category", c), "test", t);
            for (std::size_t k = 0; k < tests[t].levelDataList.size(); ++k) {
                const auto& questions = tests[t].levelDataList[k].completeQuestionList;
                for (std::size_t q = 0; q < questions.size(); ++q) {
                    const std::string where = Place(Place(testWhere, "level", k), "question", q);
                    for (std::size_t n = 0; n < questions[q].questionItems.size(); ++n) {
                        const core::QuestionItemData& item = questions[q].questionItems[n];
                        if (item.isTextType)
                            check(item.questionText, cell, Place(where, "item", n));
                    }
                    for (std::size_t n = 0; n < questions[q].answers.size(); ++n) {
                        const core::AnswerButtonData& answer = questions[q].answers[n];
                        if (answer.isTextType)
                            check(answer.answerText, cell, Place(where, "answer", n));
                    }
                }
            }
        }
    }
}

}  // namespace validate
