/*
 * Judges whether a player could beat chance by looking only at the outside of the answers. For
 * each test it plays the surface rules and every fixed answer place over all usable questions, and
 * adds up the hits beside what blind picking would score. The two sums are compared once the whole
 * test is counted, since one question proves nothing. Surfaces are kept for the whole run and
 * shared between tests.
 */
#include "SurfaceRules.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>

#include "AnswerSurface.h"
#include "QuestionWalk.h"
#include "core/CatalogueReader.h"

namespace validate {
namespace {

constexpr double MOST_ABOVE_CHANCE = 0.10;
// A rule is judged over a test of this many questions or more: over fewer, a share says little.
constexpr double FEWEST_QUESTIONS = 20;

// Both are sums over a test's questions: hits is what a rule scored, chance what blind picking is
// expected to score. They become shares only when divided by the question count.
struct Tally {
    double hits = 0, chance = 0;
};

std::string Percent(double share) {
    return std::to_string(static_cast<int>(std::lround(share * 100))) + " %";
}

}  // namespace

void ValidateSurfaceRules(const std::string& dataDir, std::vector<std::string>& problems) {
    const std::optional<core::Catalogue> catalogue = ReadCatalogue(dataDir);
    // Without a catalogue nothing is added to problems.
    if (!catalogue) return;
    std::map<std::string, answersurface::Surface> seen;  // a picture is read and drawn once
    auto surface = [&](const core::AnswerButtonData& answer) {
        // The prefix keeps a text apart from a picture path spelled the same way.
        const std::string key = answer.isTextType ? "t:" + answer.answerText : answer.answerSprite;
        auto [it, isNew] = seen.try_emplace(key);
        if (isNew && answer.isTextType) it->second = answersurface::OfText(answer.answerText);
        if (isNew && !answer.isTextType) {
            std::ifstream file(dataDir + "/" + answer.answerSprite, std::ios::binary);
            it->second = answersurface::OfPicture({std::istreambuf_iterator<char>(file), {}});
        }
        return it->second;
    };
    for (std::size_t c = 0; c < catalogue->size(); ++c) {
        const auto& tests = (*catalogue)[c].testItemData;
        for (std::size_t t = 0; t < tests.size(); ++t) {
            // In such a test MostAlike is the only surface rule tallied; the places are tallied in
            // every test.
            const bool oddOne = answersurface::AnswerIsTheOddOne(tests[t].name);
            std::map<std::string, Tally> rules;
            double questions = 0;
            for (const core::LevelData& level : tests[t].levelDataList)
                for (const core::CompleteQuestionData& question : level.completeQuestionList) {
                    const auto& answers = question.answers;
                    const auto right = std::find_if(answers.begin(), answers.end(),
                                                    [](const auto& a) { return a.isCorrect; });
                    // A question with a single answer or no right one offers no real choice, so it
                    // counts neither as a question nor towards chance.
                    if (answers.size() < 2 || right == answers.end()) continue;
                    ++questions;
                    const auto r = static_cast<std::size_t>(right - answers.begin());
                    // Added up per question because answer counts may differ: ten questions of
                    // four answers and ten of five expect 2.5 + 2 = 4.5 hits.
                    const double chance = 1.0 / static_cast<double>(answers.size());
                    std::vector<answersurface::Surface> surfaces;
                    surfaces.reserve(answers.size());
                    for (const auto& answer : answers) surfaces.push_back(surface(answer));
                    for (answersurface::Rule rule : answersurface::RULES) {
                        if (oddOne && rule != answersurface::Rule::MostAlike) continue;
                        Tally& tally = rules[answersurface::Describe(rule)];
                        tally.hits += answersurface::RightShare(rule, surfaces, r);
                        tally.chance += chance;
                    }
                    // A place gains chance only from questions that have that many answers, while
                    // its shares are still taken over all counted questions.
                    for (std::size_t p = 0; p < answers.size(); ++p) {
                        Tally& place = rules["the answer in place " + std::to_string(p + 1)];
                        place.hits += p == r ? 1.0 : 0.0;
                        place.chance += chance;
                    }
                }
            for (const auto& [rule, tally] : rules) {
                // With 20 questions of four answers, chance is 5 and the limit 5 + 0.10 * 20 = 7:
                // 7 hits pass, 8 are reported as 40 % against 25 %.
                if (questions < FEWEST_QUESTIONS ||
                    tally.hits <= tally.chance + MOST_ABOVE_CHANCE * questions)
                    continue;
                problems.push_back(std::string(core::CATALOGUE_FILE) + ": " +
                                   Place(Place("", "category", c), "test", t) + ": picking " +
                                   rule + " finds " + Percent(tally.hits / questions) +
                                   " of the right answers, where chance finds " +
                                   Percent(tally.chance / questions));
            }
        }
    }
}

}  // namespace validate
