#pragma once
// One generated IQ question before it is written out: its pictures, its answers in the order
// shown with what each one shows (for the choices-only audit), and its texts in both languages.

#include <optional>
#include <string>
#include <vector>

#include "Kit.h"
#include "Tile.h"

namespace iqgen {

struct Texts {
    std::string en, fr;
};

struct Item {
    Texts question;
    std::vector<Svg> pictures;
    std::vector<Svg> answers;
    // Per answer, the values of what it shows: the attributes a choices-only solver can vote on.
    std::vector<std::vector<int>> features;
    int correct = 0;
    Texts explanation;
    // How many rules the player must find (a kept value does not count): the measure of
    // difficulty the test plan climbs.
    int rules = 0;
};

// The changes a distractor may make to one attribute of the right answer.
struct Split {
    Attr attr;
    std::vector<int> wrong;  // each a typical slip, none equal to the right value
};

// The answers as a balanced tree: the right tile and every combination of the wrong values of
// the first two splits (2 × 2 for four answers, 3 × 2 for six), so that each value shown among
// the answers appears equally often. The splits come in order of preference. Nothing when they
// cannot make `count` answers.
std::optional<std::vector<Tile>> BalancedChoices(const Tile& answer, std::vector<Split> splits,
                                                 int count, Rng& rng);

// The item built from `choices` when exactly one of them, `answer`, passes `accepted` and no two
// of them look the same.
template <class Accepted>
std::optional<Item> Decide(const std::vector<Tile>& choices, const Tile& answer,
                           Accepted accepted) {
    Item item;
    int passing = 0;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        if (!accepted(choices[i])) continue;
        ++passing;
        if (choices[i] != answer) return std::nullopt;
        item.correct = static_cast<int>(i);
    }
    if (passing != 1) return std::nullopt;
    for (const Tile& t : choices) {
        const Svg picture = Picture(t);
        // Two answers that look the same would both be right or both be wrong.
        for (const Svg& other : item.answers)
            if (other.Text() == picture.Text()) return std::nullopt;
        item.answers.push_back(picture);
        item.features.emplace_back(t.values.begin(), t.values.end());
    }
    return item;
}

// Expected right answers of a solver that sees only the answers: for each feature it keeps the
// most frequent values, picks the answer matching most of them and splits ties evenly.
double ChoicesOnlyScore(const std::vector<std::vector<int>>& features, int correct);

}  // namespace iqgen
