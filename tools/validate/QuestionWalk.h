#pragma once
// The packaged catalogue as the checks of this program read it, and a walk over its questions
// that names each one's place ("category 0, test 1, level 2, question 3").

#include <array>
#include <cstddef>
#include <optional>
#include <string>

#include "core/CatalogueData.h"

namespace validate {

// The windows played on: the smallest phones, a tall one and the smallest landscape window.
// Every layout check is made at each.
struct Window {
    int width, height;
};
inline constexpr std::array<Window, 4> WINDOWS{{{360, 640}, {450, 800}, {360, 780}, {640, 360}}};

// The catalogue of the data folder, or nothing when it does not parse (the catalogue check
// reports why).
std::optional<core::Catalogue> ReadCatalogue(const std::string& dataDir);

std::string Place(const std::string& parent, const char* label, std::size_t index);

// Calls visit(category index, test, question, place) for every question, in play order.
template <typename Visit>
void ForEachQuestion(const core::Catalogue& catalogue, Visit&& visit) {
    for (std::size_t c = 0; c < catalogue.size(); ++c) {
        const auto& tests = catalogue[c].testItemData;
        for (std::size_t t = 0; t < tests.size(); ++t) {
            const std::string testWhere = Place(Place("", "category", c), "test", t);
            for (std::size_t k = 0; k < tests[t].levelDataList.size(); ++k) {
                const auto& questions = tests[t].levelDataList[k].completeQuestionList;
                for (std::size_t q = 0; q < questions.size(); ++q)
                    visit(c, tests[t], questions[q],
                          Place(Place(testWhere, "level", k), "question", q));
            }
        }
    }
}

}  // namespace validate
