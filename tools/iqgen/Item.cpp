/*
 * Builds the set of answers for a question and measures how much that set gives away by itself.
 * BalancedChoices crosses the right values of two attributes with wrong ones, so no value stands
 * out by how often it appears. ChoicesOnlyScore plays a solver who votes on the answers' features
 * without seeing the question.
 */
#include "Item.h"

#include <algorithm>
#include <map>

namespace iqgen {

std::optional<std::vector<Tile>> BalancedChoices(const Tile& answer, std::vector<Split> splits,
                                                 int count, Rng& rng) {
    splits.erase(std::remove_if(splits.begin(), splits.end(),
                                [](const Split& s) { return s.wrong.empty(); }),
                 splits.end());
    if (splits.size() < 2) return std::nullopt;
    // For six answers one of the two splits takes three values, so it needs two slips.
    if (count == 6 && splits[0].wrong.size() < 2) {
        if (splits[1].wrong.size() >= 2) {
            std::swap(splits[0], splits[1]);
        } else {
            const auto wide = std::find_if(splits.begin() + 2, splits.end(),
                                           [](const Split& s) { return s.wrong.size() >= 2; });
            if (wide == splits.end()) return std::nullopt;
            // The wide split moves to the front and the second one, next in preference, stays as
            // the partner.
            std::iter_swap(splits.begin(), wide);
        }
    }
    std::vector<std::vector<int>> values(2);
    for (std::size_t s = 0; s < 2; ++s) {
        std::vector<int> wrong = splits[s].wrong;  // the likeliest slips first
        // Six answers take two slips from the first split and one from the second, giving 3 × 2
        // tiles where each first value shows twice and each second value three times. Any other
        // count gives 2 × 2.
        wrong.resize(s == 0 && count == 6 ? 2 : 1);
        values[s] = {answer[splits[s].attr]};
        values[s].insert(values[s].end(), wrong.begin(), wrong.end());
    }
    std::vector<Tile> choices;
    for (int first : values[0])
        for (int second : values[1]) {
            // The two splits must name different attributes, or the second assignment would
            // overwrite the first and leave repeated tiles.
            Tile t = answer;
            t[splits[0].attr] = first;
            t[splits[1].attr] = second;
            choices.push_back(t);
        }
    rng.Shuffle(choices);
    return choices;
}

double ChoicesOnlyScore(const std::vector<std::vector<int>>& features, int correct) {
    const std::size_t n = features.size(), width = features.empty() ? 0 : features[0].size();
    std::vector<int> score(n, 0);
    for (std::size_t f = 0; f < width; ++f) {
        std::map<int, int> seen;
        for (const auto& choice : features) ++seen[choice[f]];
        int most = 0;
        for (const auto& [value, times] : seen) most = std::max(most, times);
        // Values that tie for most frequent all earn the point, so a feature spread evenly over
        // the answers favours none of them.
        for (std::size_t i = 0; i < n; ++i)
            if (seen[features[i][f]] == most) ++score[i];
    }
    const int best = *std::max_element(score.begin(), score.end());
    const auto tied = std::count(score.begin(), score.end(), best);
    // With one feature valued 1, 1, 2 the first two answers tie at the top: the score is 0.5 if
    // either is right and 0 if the third is. A fully balanced set of four gives 0.25.
    return score[static_cast<std::size_t>(correct)] == best ? 1.0 / static_cast<double>(tied) : 0.0;
}

}  // namespace iqgen
